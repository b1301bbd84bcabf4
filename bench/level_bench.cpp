// One frame of the real level scene with its largest item set (up to 16 slots) while icons
// glide between their slots and the anvil and the anvil pulses, with and without drawing
// on the 720x1280 offscreen software renderer. That level asks for a rating when it starts;
// the frame is measured once the player has said "not now", and also under the dimmed
// dialog.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bench/BenchContent.h"
#include "bench/BenchStage.h"
#include "engine/Engine.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/GameSetup.h"
#include "game/database/ContentPaths.h"
#include "game/database/WorldTable.h"
#include "game/level/GameManager.h"

namespace {


// (world, level) of the level with the most items in the shipped database.
std::pair<int, int> LargestLevel(const std::string& content) {
  std::pair<int, int> best{0, 1};
  sqlite3* db = nullptr;
  std::string path = (std::filesystem::path(content) / game::kShippedDatabasePath).string();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return best;
  std::vector<game::WorldTableProblem> problems;
  const std::vector<game::World> worlds = game::ParseWorldTable(bench::ShippedWorldTable(), problems);
  int most = 0;
  for (const game::World& world : worlds) {
    const int w = world.index;
    std::string sql = "select l.Id, count(*) from " + world.levelTable + " l join " + world.itemTable +
                      " s on s.Level = l.IconId group by l.Id";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
    while (sqlite3_step(st) == SQLITE_ROW)
      if (int n = sqlite3_column_int(st, 1); n > most) {
        most = n;
        best = {w, sqlite3_column_int(st, 0)};
      }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return best;
}

void Tap(engine::Engine& engine, const char* button) {
  engine::GameObject* target = engine.FindActive(button);
  if (!target) return;
  engine::Vec2 at = engine.WorldToScreen().Apply(target->transform().Position().xy());
  engine.input.PointerDown(at);
  engine.Step();
  engine.input.PointerUp(at);
}

struct LevelScene : bench::Stage {
  LevelScene(bool render, bool answerRating) : Stage(render, 3) {
    dataDir = std::filesystem::temp_directory_path() / ("ta_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    game::GameConfig config;
    config.contentDir = bench::ContentDir();
    config.dataDir = dataDir.string();
    config.startLevel = LargestLevel(config.contentDir);
    game::InstallGame(*engine, config);
    for (int i = 0; i < 400 && !game::GameManager::Instance(); ++i) {
      engine->Step();
      Tap(*engine, "btnConsentAgree");
    }
    engine->StepSeconds(3);  // every icon has faded in
    if (answerRating) {
      Tap(*engine, "btnReviewLater");
      engine->StepSeconds(1);
    }
    game::GameManager* gm = game::GameManager::Instance();
    slots = gm ? gm->iconsCount : 0;
    // Icons glide to the anvil and back without end; one lies on it, so it pulses.
    for (int i = 0; gm && i < gm->iconsCount; ++i) {
      engine::GameObject* icon = gm->icons[i].get();
      if (i == 0) {
        icon->transform().localPosition = {0, 0, 0};
        continue;
      }
      engine->tweens.LocalMoveX(icon, 0, 0.7f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
      engine->tweens.LocalMoveY(icon, 0, 0.7f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine->StepFrames(2);
    // The first frames load every picture and lay out every name; a timed batch should not
    // pay for them, or the figure would depend on how many frames it runs.
    if (painter) Draw();
  }
  ~LevelScene() {
    painter.reset();  // it holds the engine's resources
    screen.reset();
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }

  std::filesystem::path dataDir;
  int slots = 0;
};

void BM_LevelFrameUpdate(benchmark::State& state) {
  LevelScene scene(false, true);
  for (auto _ : state) scene.engine->Step(1.f / 60);
  state.counters["slots"] = scene.slots;
}
BENCHMARK(BM_LevelFrameUpdate)->Unit(benchmark::kMicrosecond);

void UpdateAndRender(benchmark::State& state, bool answerRating) {
  LevelScene scene(true, answerRating);
  for (auto _ : state) {
    scene.engine->Step(1.f / 60);
    scene.Draw();
  }
  state.counters["slots"] = scene.slots;
  state.counters["dimmed"] = scene.engine->FindActive("reviewDialog") != nullptr;
}

void BM_LevelFrameUpdateAndRender(benchmark::State& state) { UpdateAndRender(state, true); }
BENCHMARK(BM_LevelFrameUpdateAndRender)->Unit(benchmark::kMillisecond);

void BM_LevelFrameUnderDialogUpdateAndRender(benchmark::State& state) { UpdateAndRender(state, false); }
BENCHMARK(BM_LevelFrameUnderDialogUpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
