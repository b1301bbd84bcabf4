#pragma once
// Small scene-building helpers for the UI tests: a 720x1280 screen, so one canvas unit is
// one pixel and canvas (x, y) is screen (360 + x, 640 - y).
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace uitest {

using namespace engine;

inline Vec2 Screen(Vec2 canvas) { return {360 + canvas.x, 640 - canvas.y}; }

// A point-anchored child rectangle of `size` centred at `at` (canvas units).
inline GameObject* Box(GameObject* parent, std::string name, Vec2 size, Vec2 at = {0, 0}) {
  GameObject* o = parent->AddChild(std::move(name));
  o->transform().SetSize(size);
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

// Centre of an object's rectangle on the screen.
inline Vec2 ScreenCentre(const GameObject* o) {
  const Transform& t = o->transform();
  Vec2 world = t.LocalToWorld().Apply(t.LocalRect().Center());
  return o->engine().WorldToScreen().Apply(world);
}

// Presses at `from`, moves in `steps` frames to `to` (one move per frame), releases there.
inline void Drag(Engine& e, Vec2 from, Vec2 to, int steps, bool release = true) {
  e.input.PointerDown(from);
  e.Step();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    e.input.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    e.Step();
  }
  if (release) {
    e.input.PointerUp(to);
    e.Step();
  }
}

inline void Tap(Engine& e, Vec2 down, Vec2 up) { Drag(e, down, up, 0); }

}  // namespace uitest
