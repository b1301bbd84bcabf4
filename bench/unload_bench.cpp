// Unloading a scene of N objects: a wide panel of N/2 items, each with a child, a collider
// and a component, under one canvas. The fitted complexity should read O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

void BuildWide(engine::Engine& e, int objects) {
  engine::GameObject* canvas = engine::CreateCanvas(e);
  engine::GameObject* panel = canvas->AddChild("panel");
  for (int i = 0; i < objects / 2; ++i) {
    engine::GameObject* item = panel->AddChild("item" + std::to_string(i));
    item->AddComponent<engine::Image>();
    item->AddComponent<engine::CircleCollider2D>(50.f);
    item->AddChild("label")->AddComponent<engine::Image>();
  }
}

void BM_SceneUnload(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine.scenes.Register(1, "wide", [objects](engine::Engine& e) { BuildWide(e, objects); });
  engine.scenes.Register(2, "empty", [](engine::Engine&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes.LoadSceneNow(1);
    engine.Step();
    state.ResumeTiming();
    engine.scenes.LoadSceneNow(2);
  }
  state.SetComplexityN(objects);
}
BENCHMARK(BM_SceneUnload)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
