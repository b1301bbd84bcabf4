/*
 * Resizes rectangles through their size deltas and carries rectangles between coordinate spaces as
 * axis-aligned boxes.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void SetRectSizeAxis(Transform& t, int axis, float size) {
  // What the anchors contribute: a size of 280 with delta -20 leaves 300, so asking for 200 stores
  // -100.
  float anchored = Axis(t.Size(), axis) - Axis(t.sizeDelta, axis);
  SetAxis(t.sizeDelta, axis, size - anchored);
}

void SetRectSize(Transform& t, Vec2 size) {
  SetRectSizeAxis(t, 0, size.x);
  SetRectSizeAxis(t, 1, size.y);
}

Rect MapRect(const Affine& m, const Rect& r) {
  // Rotation or mirroring can make any corner the extreme one, so all four are mapped.
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectIn(const GameObject& from, const GameObject& to) {
  Affine m = to.transform().WorldToLocal() * from.transform().LocalToWorld();
  return MapRect(m, from.transform().LocalRect());
}

}  // namespace engine
