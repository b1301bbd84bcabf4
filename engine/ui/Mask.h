#pragma once
// Clips its object and everything below it to its object's rectangle: nothing shows
// outside it, and the pointer hits nothing below it outside it (a scroll view's window).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Mask final : public Behaviour {
 public:
  Mask() { SetClipsSubtree(); }
  // The clipping rectangle, in its object's space.
  Rect ClipRect() const;
  Rect SubtreeClip() const override { return ClipRect(); }
  // Whether a point in its object's space lies inside the clip.
  bool Contains(Vec2 local) const { return ClipRect().Contains(local); }
};

// The enabled mask on `object`, if any (the one a renderer or hit test clips by).
Mask* EnabledMask(const GameObject& object);

}  // namespace engine
