#include "engine/ui/ScreenFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void ScreenFollower::Fit() {
  Engine& e = engine();
  width_ = e.screenWidth();
  height_ = e.screenHeight();
  insets_ = e.safeInsets();
  Refit();
}

void ScreenFollower::Update() {
  Engine& e = engine();
  if (e.screenWidth() != width_ || e.screenHeight() != height_ || !(e.safeInsets() == insets_)) Fit();
}

void SafeArea::Refit() {
  Rect safe = engine().SafeCanvasRect();
  Transform& t = transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = {safe.w, safe.h};
  Vec2 centre = safe.Center();
  t.localPosition = {centre.x, centre.y, t.localPosition.z};
}

void CoverParent::Refit() {
  GameObject* parent = gameObject()->parent();
  if (!parent || size.x <= 0 || size.y <= 0) return;
  Vec2 room = parent->transform().Size();
  // The parent may be a canvas not yet fitted to a new screen: take the screen's own shape.
  if (!parent->parent()) room = engine().CanvasSize();
  Vec2 reach = room + Vec2{std::fabs(transform().localPosition.xy().x), std::fabs(transform().localPosition.xy().y)} * 2;
  float scale = std::max({1.f, reach.x / size.x, reach.y / size.y});
  Transform& t = transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = size * scale;
}

void ReachScreenEdge::Refit() {
  Transform& t = transform();
  if (!measured_) {
    measured_ = true;
    height_ = t.sizeDelta.y;
    y_ = t.localPosition.y;
  }
  const Insets& in = engine().safeInsets();
  float reach = std::max(0.f, top ? in.top : in.bottom) / engine().PixelsPerCanvasUnit();
  t.sizeDelta.y = height_ + reach;
  t.localPosition.y = y_ + (top ? reach : -reach) / 2;
}

void ReachScreenSides::Refit() {
  Transform& t = transform();
  if (!measured_) {
    measured_ = true;
    width_ = t.sizeDelta.x;
  }
  // A root canvas sits at the world's origin, so world units scale straight into canvas units.
  float unitsPerLocal = t.LossyScale() * kCanvasUnitsPerWorldUnit;
  if (unitsPerLocal <= 0) return;
  float centre = t.Position().x * kCanvasUnitsPerWorldUnit;
  float span = engine().CanvasSize().x + 2 * std::fabs(centre);
  float anchored = t.Size().x - t.sizeDelta.x;  // what stretched anchors give it already
  t.sizeDelta.x = std::max(width_, span / unitsPerLocal - anchored);
}

}  // namespace engine
