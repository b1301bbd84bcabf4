#include "game/boot/LoaderBar.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

void LoaderBar::AnimateLoader(float time) {
  if (!bar) return;
  bar->size = kStartSize;
  if (routine_) StopCoroutine(routine_);
  // The routine belongs to the bar's own object, so a scene change ends it.
  routine_ = StartCoroutine(Grow(time));
}

engine::Routine LoaderBar::Grow(float time) {
  float t = 0;
  engine::Vec2 start = bar ? bar->size : kStartSize;
  while (t < time && bar) {
    float k = time > 0 ? std::clamp(t / time, 0.f, 1.f) : 1.f;
    bar->size = start + (kFullSize - start) * k;
    co_await engine::NextFrame();
    t += engine().time.deltaTime;
  }
  if (bar) bar->size = kFullSize;
}

}  // namespace game
