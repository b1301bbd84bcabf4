// One frame of the collection scene while a letter of 60 entries (every other one found)
// glides up and down its grid, with and without drawing it on the 720x1280 offscreen
// software renderer. The grid is a recycling list: the same few rows serve all 20.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench/BenchContent.h"
#include "bench/BenchStage.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/GameSetup.h"
#include "game/boot/BootScene.h"
#include "game/collection/ButtonCollectionLetter.h"
#include "game/collection/CollectionGrid.h"

namespace {

constexpr int kEntries = 60;

struct CollectionScene : bench::Stage {
  explicit CollectionScene(bool render) : Stage(render) {
    folder = std::filesystem::temp_directory_path() / ("ta_collection_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    game::GameConfig config;
    config.contentDir = bench::ContentDir();
    config.dataDir = folder.string();
    game::InstallGame(*engine, config);
    game::BootScene* boot = game::BootScene::Instance();
    if (!boot) return;
    // The first 60 English names start with Q, a letter no shipped name begins with.
    boot->DBSetLanguage("en");
    boot->dbManager.Execute("UPDATE Collection SET Label_en = 'Q' || Label_en WHERE Id <= " +
                            std::to_string(kEntries));
    boot->dbManager.Execute("UPDATE Collection SET IsCollected = Id % 2");
    boot->afterBoot = [](game::BootScene& b) { b.engine().scenes.LoadScene(game::kSceneCollection); };
    for (int i = 0; i < 600 && engine->scenes.ActiveBuildIndex() != game::kSceneCollection; ++i) {
      engine->Step();
      if (engine::GameObject* agree = engine->FindActive("btnConsentAgree"))
        agree->GetComponent<engine::Button>()->Click();
    }
    engine->StepFrames(2);
    if (engine::GameObject* q = engine->FindActive("letterQ"))
      q->GetComponent<game::ButtonCollectionLetter>()->OnKey();
    if (engine::GameObject* view = engine->FindActive("scrollView"))
      scroll = view->GetComponent<engine::ScrollView>();
    engine->StepFrames(2);
    if (painter) Draw();
  }
  ~CollectionScene() {
    painter.reset();  // before the engine whose resources it holds
    screen.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  // Entries the grid lists (60 once the letter is shown).
  size_t Entries() const {
    engine::GameObject* view = engine->FindActive("scrollView");
    auto* grid = view ? view->GetComponent<game::CollectionGrid>() : nullptr;
    return grid ? grid->entries().size() : 0;
  }

  // From the top to the bottom and back over 4 s.
  void Glide() {
    frame_ = (frame_ + 1) % 240;
    if (scroll) scroll->SetVerticalNormalizedPosition(std::fabs(1 - frame_ / 120.f));
  }

  std::filesystem::path folder;
  engine::ScrollView* scroll = nullptr;
  int frame_ = 0;
};

void BM_CollectionScrollFrame(benchmark::State& state) {
  CollectionScene scene(false);
  if (!scene.scroll) state.SkipWithError("the collection scene did not open");
  for (auto _ : state) {
    scene.Glide();
    scene.engine->Step(1.f / 60);
  }
  state.counters["entries"] = static_cast<double>(scene.Entries());
}
BENCHMARK(BM_CollectionScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_CollectionScrollFrameDrawn(benchmark::State& state) {
  CollectionScene scene(true);
  if (!scene.scroll) state.SkipWithError("the collection scene did not open");
  for (auto _ : state) {
    scene.Glide();
    scene.engine->Step(1.f / 60);
    scene.Draw();
  }
  state.counters["entries"] = static_cast<double>(scene.Entries());
}
BENCHMARK(BM_CollectionScrollFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
