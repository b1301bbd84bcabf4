#pragma once
// A 2D body. Dynamic bodies fall with gravity; kinematic ones move only by their velocity.
// While a body is not simulated, the colliders on its object take no part in queries or
// contacts (a dragged icon is switched off so it neither picks itself nor crafts mid-drag).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D final : public Behaviour {
 public:
  bool simulated = true;
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  Vec2 velocity{0, 0};        // world units per second
  float angularVelocity = 0;  // degrees per second, counter-clockwise
  bool freezeRotation = false;
  // Kept for the scenes that ask for it; circles this small and slow never tunnel.
  CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // Simulated, enabled and on an active object.
  bool IsSimulating() const { return simulated && isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
