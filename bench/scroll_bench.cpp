// One frame of a scroll view listing 300 items (picture and name each, four to a row in a
// grid 75 rows and 15000 canvas units tall) behind a 680x1000 window that clips it, while
// the list glides up and down, with and without drawing it on the 720x1280 offscreen
// software renderer. About 24 items show at a time; the rest should cost next to nothing.
// Argument 0 of the drawing benchmark turns the window's mask off (everything is drawn).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kItems = 300;

struct ScrollScene : bench::Stage {
  ScrollScene(bool render, bool masked) : Stage(render) {
    Build();
    if (engine::Mask* mask = window->GetComponent<engine::Mask>()) mask->SetEnabled(masked);
    if (painter) Draw();
  }

  void Build() {
    engine::Engine& e = *engine;
    engine::GameObject* canvas = engine::CreateCanvas(e);
    engine::GameObject* background = canvas->AddChild("background");
    background->transform().SetSize({720, 1280});
    background->AddComponent<engine::Image>("menu/background");

    window = canvas->AddChild("window");
    window->transform().SetSize({680, 1000});
    auto* paper = window->AddComponent<engine::Image>("game/paper00");
    paper->SetSlices(20);
    scroll = window->AddComponent<engine::ScrollView>();

    engine::GameObject* content = window->AddChild("content");
    engine::Transform& t = content->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = {160, 200};
    grid->columns = 4;
    std::vector<std::string> icons = bench::IconPaths(e.resources.ContentDir());
    for (int i = 0; i < kItems; ++i) {
      const std::string& icon = icons[i % icons.size()];
      engine::GameObject* cell = content->AddChild(icon);
      engine::GameObject* picture = cell->AddChild("picture");
      picture->transform().SetSize({100, 100});
      picture->transform().localPosition = {0, 25, 0};
      picture->AddComponent<engine::Image>(icon);
      engine::GameObject* label = cell->AddChild("label");
      label->transform().SetSize({150, 40});
      label->transform().localPosition = {0, -55, 0};
      auto* text = label->AddComponent<engine::Text>(icon.substr(icon.find('/') + 1));
      text->fontSize = 28;
      text->outlineWidth = 2;
    }
    e.StepFrames(2);  // every Start has run (the window got its mask) and every texture is loaded
  }

  // The list moves 6 canvas units a frame, from the top to the bottom and back.
  void Glide() {
    frame_ = (frame_ + 1) % 4000;
    float p = std::fabs(1 - frame_ / 2000.f);
    scroll->SetVerticalNormalizedPosition(p);
  }

  engine::GameObject* window = nullptr;
  engine::ScrollView* scroll = nullptr;
  int frame_ = 0;
};

void BM_ScrollFrameUpdate(benchmark::State& state) {
  ScrollScene scene(false, true);
  for (auto _ : state) {
    scene.Glide();
    scene.engine->Step(1.f / 60);
  }
  state.counters["items"] = kItems;
}
BENCHMARK(BM_ScrollFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_ScrollFrameUpdateAndRender(benchmark::State& state) {
  ScrollScene scene(true, state.range(0) != 0);
  for (auto _ : state) {
    scene.Glide();
    scene.engine->Step(1.f / 60);
    scene.Draw();
  }
  state.counters["items"] = kItems;
}
BENCHMARK(BM_ScrollFrameUpdateAndRender)->ArgName("masked")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
