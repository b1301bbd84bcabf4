/*
 * Grows a sprite's width frame by frame in a coroutine; sizes are in scene units until SetSize
 * scales them.
 */
#include "game/boot/LoaderBar.h"

#include <algorithm>

#include "engine/Engine.h"

namespace game {

engine::Vec2 LoaderBar::Size() const { return bar ? bar->size * (1.f / displayScale) : engine::Vec2{}; }

void LoaderBar::SetSize(engine::Vec2 size) {
  if (bar) bar->size = size * displayScale;
}

void LoaderBar::AnimateLoader(float time) {
  if (!bar) return;
  SetSize(kStartSize);
  // Two growths at once would fight over the size.
  if (routine_) StopCoroutine(routine_);
  // The routine belongs to the bar's own object, so a scene change ends it.
  routine_ = StartCoroutine(Grow(time));
}

engine::Routine LoaderBar::Grow(float time) {
  float t = 0;
  engine::Vec2 start = bar ? Size() : kStartSize;
  while (t < time && bar) {
    float k = time > 0 ? std::clamp(t / time, 0.f, 1.f) : 1.f;
    // Halfway the width is 0.28 + 3.08 * 0.5 = 1.82.
    SetSize(start + (kFullSize - start) * k);
    co_await engine::NextFrame();
    t += engine().time.deltaTime;
  }
  // Reached at once when `time` is 0.
  SetSize(kFullSize);
}

}  // namespace game
