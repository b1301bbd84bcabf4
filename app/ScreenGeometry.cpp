/*
 * Maps objects and layout points to screen pixels by way of the engine's world-to-screen
 * transform. Both object queries share OwnRect and ToScreen, so the reported box and the centre
 * describe the same rectangle.
 */
#include "app/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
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
  return engine::MapRect(ToScreen(object), OwnRect(object));
}

engine::Vec2 ScreenCentreOf(const engine::GameObject& object) {
  return ToScreen(object).Apply(OwnRect(object).Center());
}

engine::Vec2 ScreenPointOfLayout(const engine::Engine& engine, engine::Vec2 units) {
  const engine::Rect layout = engine.SafeCanvasRect();  // y up from the bottom edge
  // The sign bit, unlike `< 0`, also lets -0 mean the far edge itself. With layout.x 0 and width
  // 720, 20 gives 20 and -20 gives 700.
  float x = std::signbit(units.x) ? layout.x + layout.w + units.x : layout.x + units.x;
  float y = std::signbit(units.y) ? layout.y - units.y : layout.y + layout.h - units.y;
  return engine.WorldToScreen().Apply(engine::Vec2{x, y} * (1 / engine::kCanvasUnitsPerWorldUnit));
}

}  // namespace app
