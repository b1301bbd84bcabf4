#include "app/ScreenGeometry.h"

#include <algorithm>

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

}  // namespace app
