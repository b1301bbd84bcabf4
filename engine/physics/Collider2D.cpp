/*
 * Tests circles by squared distance, so no square root is needed, and has each collider join the
 * physics world on enable and leave on disable.
 */
#include "engine/physics/Collider2D.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool Circle::Contains(Vec2 p) const {
  Vec2 d = p - center;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

bool Circle::Overlaps(const Circle& o) const {
  Vec2 d = o.center - center;
  // Radii 1 and 2 with centres 3 apart give 9 <= 9, an overlap.
  float r = radius + o.radius;
  return d.x * d.x + d.y * d.y <= r * r;
}

const std::string& Collider2D::name() const { return gameObject()->name; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody2D>(); }

void Collider2D::OnEnable() { engine().physics.Register(this); }
void Collider2D::OnDisable() { engine().physics.Unregister(this); }

}  // namespace engine
