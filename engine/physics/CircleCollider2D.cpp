#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Circle CircleCollider2D::WorldCircle() const {
  Affine m = transform().LocalToWorld();
  // A squashed object keeps a round collider sized by its larger axis.
  float sx = Vec2{m.a, m.b}.Length(), sy = Vec2{m.c, m.d}.Length();
  return {m.Apply(offset), std::max(radius, 0.f) * std::max(sx, sy)};
}

}  // namespace engine
