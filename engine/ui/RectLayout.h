#pragma once
// Layout-rectangle helpers shared by the UI components.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// Sets the rectangle's size whatever its anchors (stretched anchors keep stretching).
void SetRectSize(Transform& t, Vec2 size);
// One axis only (0 = x, 1 = y).
void SetRectSizeAxis(Transform& t, int axis, float size);
// Bounding box of `from`'s rectangle expressed in `to`'s own space.
Rect RectIn(const GameObject& from, const GameObject& to);
// Bounding box of a rectangle after an affine map.
Rect MapRect(const Affine& m, const Rect& r);

inline float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine
