#include "game/boot/BootScene.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/LoaderBar.h"

namespace game {

void BootScene::Awake() {
  engine().time.targetFrameRate = 60;
  if (instance_ && instance_ != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (loaderBar)
    if (auto* bar = loaderBar->GetComponent<LoaderBar>()) bar->AnimateLoader(0.5f);
  // SQL random() draws from the engine's generator, so a seeded run orders rows the same way.
  engine::Engine& e = engine();
  dbManager.SetRandomSource([&e] { return e.random.Next(); });
  // The shipped database is content: read it the way the platform reads every content file.
  dbManager.SetShippedReader(
      [&e](const std::string& path, std::string& bytes) { return e.resources.Read(path, bytes); });
  databaseReady_ = OpenDatabase(shippedDatabasePath, workingDatabasePath);
  if (!databaseReady_) {
    ShowDatabaseError();
    return;
  }
  StartCoroutine(UpdateDB());
  StartCoroutine(LoadMenu());
  StartAnalytics();
  engine().DontDestroyOnLoad(gameObject());
}

void BootScene::Start() {
  if (instance_ == this && databaseReady_) StartAds();
}

void BootScene::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void BootScene::ShowDatabaseError() {
  engine::LogError("cannot start: " + dbManager.LastError());
  engine().application.SetExitStatus(1);
  if (errorPanel) errorPanel->SetActive(true);
}

engine::Routine BootScene::UpdateDB() {
  Initialize(&BootScene::OnSuccess, &BootScene::OnError);
  UpdateDatabase();
  UpdateCollection();
  co_await engine::WaitForSeconds(0.4f);
  GetLanguage();
  GetAudio();
  SetSafeCodes();
  StartCoroutine(Localization());
}

engine::Routine BootScene::LoadMenu() {
  co_await engine::WaitForSeconds(1.5f);
  if (engine().scenes.ActiveBuildIndex() != kSceneBoot) co_return;
  if (afterBoot)
    afterBoot(*this);
  else
    engine().scenes.LoadScene(kSceneMenu);
}

engine::Routine BootScene::Localization() {
  auto& localization = engine().localization;
  co_await engine::WaitUntil([&localization] { return localization.IsReady(); });
  localization.SelectLocale(DBGetLanguage() == "pl" ? 1 : 0);
}

void BootScene::GetLanguage() {
  if (DBGetLanguage() != "-") return;
  const std::string& system = engine().application.systemLanguage;
  bool polish = system.size() >= 2 && std::tolower(static_cast<unsigned char>(system[0])) == 'p' &&
                std::tolower(static_cast<unsigned char>(system[1])) == 'l';
  DBSetLanguage(polish ? "pl" : "en");
}

void BootScene::GetAudio() {
  // The music player lives in the engine and outlives every scene load.
  if (DBGetSound()) PlayBackgroundMusic();
}

void BootScene::SetSafeCodes() {
  // One generator for all six draws; seeded from the engine's generator, which is seeded
  // from the clock unless a run fixes the seed.
  engine::Random generator(engine().random.Next());
  for (int id = 1; id <= 6; ++id)
    if (DBGetCode(id) == 0) DBSetCode(id, generator.Range(1000, 9999));
}

void BootScene::SetScrollViewPosition(float position, int pos) {
  if (pos >= 0 && pos < 3) scrollViewPosition[pos] = position;
}

float BootScene::GetScrollViewPosition(int pos) const {
  return pos >= 0 && pos < 3 ? scrollViewPosition[pos] : 1.f;
}

void BootScene::SetRODO(int r) {
  rodo = r;
  DBSetRODO(r);
}

void BootScene::PlayBackgroundMusic() { engine().audio.PlayMusic(musicClip, true); }
void BootScene::StopBackgroundMusic() { engine().audio.StopMusic(); }

}  // namespace game
