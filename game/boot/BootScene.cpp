#include "game/boot/BootScene.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/boot/Languages.h"
#include "game/boot/LoaderBar.h"
#include "game/boot/MotionOption.h"
#include "game/boot/SoundEffects.h"
#include "game/boot/TextSize.h"
#include "game/kit/SceneKit.h"

namespace game {

namespace {

// The error screen's text for why no game data could be opened.
std::string DatabaseErrorTextId(StorageProblem cause) {
  switch (cause) {
    case StorageProblem::Locked:
      return "dbErrorLocked";
    case StorageProblem::Full:
      return "dbErrorFull";
    case StorageProblem::NoPermission:
      return "dbErrorNoPermission";
    case StorageProblem::Damaged:
      return "dbErrorDamaged";
    case StorageProblem::PathTooLong:
      return "dbErrorPathTooLong";
    case StorageProblem::ShippedUnreadable:
      return "dbErrorShipped";
    default:
      return "dbErrorFailing";
  }
}

}  // namespace

void BootScene::Awake() {
  engine().time.targetFrameRate = 60;
  if (!Register()) return;
  if (loaderBar)
    if (auto* bar = loaderBar->GetComponent<LoaderBar>()) bar->AnimateLoader(0.5f);
  // SQL random() draws from the engine's generator, so a seeded run orders rows the same way.
  engine::Engine& e = engine();
  dbManager.SetRandomSource([&e] { return e.random.Next(); });
  // The shipped database is content: read it the way the platform reads every content file.
  dbManager.SetShippedReader(
      [&e](const std::string& path, std::string& bytes) { return e.resources.Read(path, bytes); });
  dbManager.SetSaveProblemSink([this](StorageProblem problem) { OnSaveProblem(problem); });
  databaseReady_ = OpenDatabase(shippedDatabasePath, workingDatabasePath);
  if (!databaseReady_) {
    ShowDatabaseError(dbManager.LastError(), dbManager.LastErrorCause());
    return;
  }
  ShowDamagedNotice();
  StartCoroutine(UpdateDB());
  StartCoroutine(LoadMenu());
  StartAnalytics();
  PlayTapSounds(*this);
  engine().DontDestroyOnLoad(gameObject());
}

void BootScene::Start() {
  if (IsRegistered() && databaseReady_) StartAds();
}

void BootScene::Update() {
  if (IsRegistered()) dbManager.RetryPendingWrites(engine().time.deltaTime);
}

void BootScene::TearDown() { dbManager.SetSaveProblemSink(nullptr); }

BootScene* LiveBootScene() { return BootScene::Instance(); }

void BootScene::ShowDatabaseError(const std::string& reason, StorageProblem cause) {
  engine::LogError("cannot start: " + reason);
  engine().application.SetExitStatus(1);
  // No stored language can be read: the device's language is the player's choice.
  SelectLanguage(engine().localization,
                 LanguageOfDevice(engine().localization, engine().application.systemLanguage));
  if (engine::Text* message = errorMessage.get()) kit::Localize(message, DatabaseErrorTextId(cause));
  if (engine::Text* note = errorNote.get()) {
    const std::string& aside = dbManager.DamagedAsidePath();
    note->gameObject()->SetActive(!aside.empty());
    if (!aside.empty())
      kit::Localize(note, "dbErrorAside", {std::filesystem::path(aside).filename().string()});
  }
  // Nothing is loading any more: the bar goes with its frame.
  if (loaderBar) (loaderBar->parent() ? loaderBar->parent() : loaderBar.get())->SetActive(false);
  if (errorPanel) errorPanel->SetActive(true);
}

void BootScene::OnSaveProblem(StorageProblem problem) {
  if (problem != StorageProblem::None)
    engine::LogError(std::string("Database: progress cannot be saved (") +
                     std::string(StorageProblemName(problem)) + ")");
  if (storageNotices.cannotSave) storageNotices.cannotSave(problem);
}

void BootScene::ShowDamagedNotice() {
  const std::string& aside = dbManager.DamagedAsidePath();
  if (aside.empty()) return;
  if (storageNotices.damaged) storageNotices.damaged(std::filesystem::path(aside).filename().string());
}

engine::Routine BootScene::UpdateDB() {
  Initialize(&BootScene::OnSuccess, &BootScene::OnError);
  UpdateDatabase();
  if (const SchemaGaps gaps = dbManager.WorkingSchemaGaps(); !gaps.Complete()) {
    // An older release's save that the refresh could not bring up to date: nothing can be
    // played on it. It stays as it is, and the next start tries again.
    databaseReady_ = false;
    ShowDatabaseError("the saved progress of an older release could not be brought up to date (" +
                          gaps.Describe() + "); it is kept for the next start",
                      StorageProblem::Failing);
    co_return;
  }
  UpdateCollection();
  ApplyStoredEffects(*this);
  ApplyStoredTextSize(engine(), dbManager);
  // The language before anything is drawn: the splash and the consent card are read from
  // the very first frame.
  GetLanguage();
  StartCoroutine(Localization());
  co_await engine::WaitForSeconds(0.4f);
  GetAudio();
  ApplyStoredReduceMotion(engine(), dbManager);
  SetSafeCodes();
}

engine::Routine BootScene::LoadMenu() {
  co_await engine::WaitForSeconds(1.5f);
  if (!databaseReady_ || engine().scenes.ActiveBuildIndex() != kSceneBoot) co_return;
  if (afterBoot)
    afterBoot(*this);
  else
    engine().scenes.LoadScene(kSceneMenu);
}

engine::Routine BootScene::Localization() {
  auto& localization = engine().localization;
  co_await engine::WaitUntil([&localization] { return localization.IsReady(); });
  // A language that could not be stored (read-only game data) still follows the device.
  const std::string stored = DBGetLanguage();
  SelectLanguage(localization, stored == "-"
                                   ? LanguageOfDevice(localization, engine().application.systemLanguage)
                                   : stored);
}

void BootScene::GetLanguage() {
  if (DBGetLanguage() != "-") return;
  DBSetLanguage(LanguageOfDevice(engine().localization, engine().application.systemLanguage));
}

void BootScene::GetAudio() {
  // The music player lives in the engine and outlives every scene load.
  if (DBGetSound()) PlayBackgroundMusic();
}

void BootScene::SetSafeCodes() {
  // One generator for every draw; seeded from the engine's generator, which is seeded from
  // the clock unless a run fixes the seed. Safes are drawn in Id order, whichever map they are on.
  std::vector<int> ids;
  for (const World& w : Worlds()) ids.insert(ids.end(), w.safes.begin(), w.safes.end());
  std::sort(ids.begin(), ids.end());
  engine::Random generator(engine().random.Next());
  for (int id : ids)
    if (DBGetCode(id) == 0) DBSetCode(id, generator.Range(1000, 9999));
}

void BootScene::SetScrollViewPosition(float position, int pos) {
  if (pos < 0) return;
  if (static_cast<size_t>(pos) >= scrollViewPosition.size()) scrollViewPosition.resize(pos + 1, 1.f);
  scrollViewPosition[pos] = position;
}

float BootScene::GetScrollViewPosition(int pos) const {
  return pos >= 0 && static_cast<size_t>(pos) < scrollViewPosition.size() ? scrollViewPosition[pos] : 1.f;
}

void BootScene::SetRODO(int r) {
  rodo = r;
  DBSetRODO(r);
}

void BootScene::PlayBackgroundMusic() { engine().audio.PlayMusic(musicClip, true); }
void BootScene::StopBackgroundMusic() { engine().audio.StopMusic(); }

}  // namespace game
