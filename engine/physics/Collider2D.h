#pragma once
// Base of the 2D colliders. A collider takes part in queries and contacts while it is
// enabled and its object is active; it registers itself with the world for that time.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

// A circle in world units.
struct Circle {
  Vec2 center;
  float radius = 0;
  bool Contains(Vec2 p) const;
  bool Overlaps(const Circle& o) const;  // touching counts
};

class Collider2D : public Behaviour {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o) : Behaviour(o), offset(o.offset), isTrigger(o.isTrigger) {}

  // Centre shift in the object's local units (the same units as its layout rectangle).
  Vec2 offset{0, 0};
  // Triggers report contacts; they never push anything.
  bool isTrigger = false;

  const std::string& name() const;
  // The body on the same object, or null.
  Rigidbody2D* attachedRigidbody() const;
  // The collider's extent in world units, from the object's current transform.
  virtual Circle WorldCircle() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  uint32_t contactId_ = 0;   // fresh on every registration, so a re-enabled collider starts new contacts
  bool registered_ = false;  // seen by queries and contacts
  bool listed_ = false;      // still in the world's list (leaving it lazily once unregistered)
};

}  // namespace engine
