// Text measured and fitted as lists and counters need it, with the game's font on the
// offscreen renderer: 300 rows of a list sized by their wrapped height each frame, and a
// shrink-to-fit text whose content changes every frame (a counting display).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchContent.h"
#include "bench/BenchStage.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

struct TextScene : bench::Stage {
  TextScene() : Stage(true) { canvas = engine::CreateCanvas(*engine); }

  engine::GameObject* canvas = nullptr;
};

void BM_MeasureListRows(benchmark::State& state) {
  TextScene scene;
  std::vector<engine::Text> rows;
  for (int i = 0; i < 300; ++i) {
    engine::Text row("Przepis " + std::to_string(i) + ": woda i ogień dają parę wodną");
    row.fontSize = 30;
    row.outlineWidth = 2.5f;
    rows.push_back(std::move(row));
  }
  for (auto _ : state) {
    float total = 0;
    for (const engine::Text& row : rows) total += row.PreferredHeight(*scene.painter, 200);
    benchmark::DoNotOptimize(total);
  }
  state.counters["rows"] = 300;
}
BENCHMARK(BM_MeasureListRows)->Unit(benchmark::kMicrosecond);

void BM_DrawChangingFittedText(benchmark::State& state) {
  TextScene scene;
  engine::GameObject* o = scene.canvas->AddChild("counter");
  o->transform().SetSize({130, 56});
  auto* text = o->AddComponent<engine::Text>();
  text->fontSize = 60;  // too big for its box: every new content is fitted
  text->outlineWidth = 2.5f;
  int coins = 0;
  for (auto _ : state) {
    text->text = std::to_string(100000 + coins++);
    scene.screen->BeginFrame();
    scene.engine->Render(*scene.painter);
    scene.screen->EndFrame();
  }
}
BENCHMARK(BM_DrawChangingFittedText)->Unit(benchmark::kMicrosecond);

}  // namespace
