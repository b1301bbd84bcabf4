#include "app/ScreenGeometry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/SpriteRenderer.h"

namespace app {
namespace {

engine::Rect OwnRect(const engine::GameObject& o) {
  engine::Rect r = o.transform().LocalRect();
  if (r.w == 0 && r.h == 0)
    if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) r = sprite->DrawRect();
  return r;
}

engine::Affine ToScreen(const engine::GameObject& o) {
  return o.engine().WorldToScreen() * o.transform().LocalToWorld();
}

}  // namespace

engine::Rect ScreenRectOf(const engine::GameObject& object) {
  engine::Rect r = OwnRect(object);
  engine::Affine m = ToScreen(object);
  engine::Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                             m.Apply({r.x + r.w, r.y + r.h})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

engine::Vec2 ScreenCentreOf(const engine::GameObject& object) {
  return ToScreen(object).Apply(OwnRect(object).Center());
}

}  // namespace app
