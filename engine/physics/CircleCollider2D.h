#pragma once
// A circle collider. The radius is in the object's local units and follows its world
// scale: radius 50 on a canvas icon (canvas scale 1/128) covers 50/128 world units.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float r) : radius(r) {}

  float radius = 0.5f;

  Circle WorldCircle() const override;
};

}  // namespace engine
