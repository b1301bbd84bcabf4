// One frame of a level-like scene: 200 objects (background, anvil, slots, item icons with
// labels, buttons), 100 running tweens and 50 icon colliders, with and without drawing it
// on the 720x1280 offscreen software renderer. 25 of the tweens fade slots; an
// alpha-modulated blend costs more than a plain one, so the drawing benchmark also runs
// with those 25 tweens moving the slots instead (argument 0).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchContent.h"
#include "bench/BenchStage.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The position is local to the parent. The new object is returned so that callers can add
// colliders, labels or tweens to it.
engine::GameObject* AddImage(engine::GameObject* parent, const char* name, const std::string& sprite,
                             engine::Vec2 size, engine::Vec2 at) {
  engine::GameObject* o = parent->AddChild(name);
  o->transform().SetSize(size);
  o->transform().localPosition = {at.x, at.y, 0};
  o->AddComponent<engine::Image>()->sprite = sprite;
  return o;
}

struct Scene : bench::Stage {
  // Build runs in the constructor body, once the base has made the engine and the fades member is
  // set; it reads both.
  Scene(bool render, bool fades) : Stage(render), fades(fades) { Build(); }

  void Build() {
    engine::Engine& e = *engine;
    engine::GameObject* canvas = engine::CreateCanvas(e);
    AddImage(canvas, "background", "game/bg00", {720, 1280}, {0, 0});                    // 1
    AddImage(canvas, "anvil", "game/anvil", {380, 300}, {0, -80});                       // 2
    // Six slots to a row: i = 7 is column 1, row 1, so it lands at (-180, 430).
    for (int i = 0; i < 48; ++i) {                                                       // 50
      engine::GameObject* slot = AddImage(canvas, "slot", "game/slot", {110, 110},
                                          {-300.f + (i % 6) * 120.f, 560.f - (i / 6) * 130.f});
      if (i >= 25) continue;
      // Both choices add exactly one tween to each of the first 25 slots, so the two runs of the
      // drawing benchmark differ in the kind of tween and not in their number.
      auto tween = fades ? e.tweens.Fade(slot, 0.5f, 1.3f) : e.tweens.LocalMoveX(slot, 30, 1.3f).SetRelative();
      // Endless loops keep all tweens running however many frames are timed.
      tween.SetLoops(-1, engine::LoopType::Yoyo);  // 25 tweens
    }
    std::vector<std::string> icons = bench::IconPaths(e.resources.ContentDir());
    // Each pass adds two objects, the icon and its label. IconPaths returns at least one path, so
    // the modulo never divides by zero; with fewer than 50 pictures they repeat.
    for (int i = 0; i < 50; ++i) {                                                       // 150
      engine::GameObject* icon = AddImage(canvas, "icon", icons[i % icons.size()], {100, 100},
                                          {-300.f + (i % 6) * 120.f, 540.f - (i / 6) * 130.f});
      icon->AddComponent<engine::CircleCollider2D>(50.f)->isTrigger = true;
      auto* body = icon->AddComponent<engine::Rigidbody2D>();
      // Kinematic and without gravity, so the icon is moved by its tween and does not fall, while
      // its collider still has to follow it.
      body->bodyType = engine::RigidbodyType2D::Kinematic;
      body->gravityScale = 0;
      engine::GameObject* label = icon->AddChild("label");
      label->transform().SetSize({160, 40});
      label->transform().localPosition = {0, -70, 0};
      auto* text = label->AddComponent<engine::Text>(i % 2 ? "Żółw" : "Kowadło");
      text->fontSize = 28;
      text->outlineWidth = 2;
      // Durations run from 0.8 s to 1.29 s (i = 49), so the icons drift out of step instead of all
      // turning in the same frame.
      e.tweens.LocalMoveY(icon, 20, 0.8f + 0.01f * i)                                    // 50 tweens
          .SetRelative()
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Five to a row and only 20 units between rows, while a button is 88 high, so the rows overlap
    // and the same pixels are drawn several times.
    for (int i = 0; i < 50; ++i) {                                                       // 200
      engine::GameObject* button = AddImage(canvas, "button", "ui/btn_blue", {140, 88},
                                            {-280.f + (i % 5) * 140.f, -400.f - (i / 5) * 20.f});
      if (i < 25) e.tweens.Scale(button, 1.1f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);  // 25 tweens
    }
    e.StepFrames(2);  // every Start has run and every texture is loaded
    // Draws once before timing starts, so that first-draw work stays out of the measured frames.
    // Without rendering there is no painter, and Draw must not be called.
    if (painter) Draw();
  }

  bool fades;
};

void BM_FrameUpdate(benchmark::State& state) {
  Scene scene(false, true);
  for (auto _ : state) scene.engine->Step(1.f / 60);
  // Expected to read 100 (25 slots, 50 icons, 25 buttons); another figure means the scene has
  // changed and results no longer compare.
  state.counters["tweens"] = scene.engine->tweens.ActiveCount();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndRender(benchmark::State& state) {
  // Argument 1 fades the 25 slots, 0 moves them.
  Scene scene(true, state.range(0) != 0);
  for (auto _ : state) {
    scene.engine->Step(1.f / 60);
    scene.Draw();
  }
  state.counters["tweens"] = scene.engine->tweens.ActiveCount();
}
BENCHMARK(BM_FrameUpdateAndRender)->ArgName("fades")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
