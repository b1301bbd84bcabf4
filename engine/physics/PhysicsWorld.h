#pragma once
// Circle colliders, bodies, overlap queries and trigger contacts, in world units.
//
// Queries and contacts see a collider while it is enabled, its object is active and not
// being destroyed, and the body on its object (if any) is simulated. Query results are in
// draw order: the last one is drawn on top.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // World units per second squared, scaled by each dynamic body's gravityScale.
  Vec2 gravity{0, -9.81f};

  // Moves simulated bodies, then reports every trigger contact that began this step with
  // OnTriggerEnter2D to the behaviours of both objects. A contact needs a trigger on one
  // side and a simulated body on at least one of the two objects.
  void Step(float dt);

  // The topmost collider containing the point, or null.
  Collider2D* OverlapPoint(Vec2 world) const;
  std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;
  // Every collider touching the circle.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius) const;

  // Called by the components as they are enabled and disabled.
  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);

 private:
  // A collider as one step sees it.
  struct Live {
    Collider2D* collider;
    uint32_t id;
    Vec2 center;
    float radius;
    bool trigger;
    bool body;  // its object has a simulated body
  };
  // Calls visit(collider, hasSimulatedBody) for every collider queries and contacts may see.
  template <class Visit>
  void ForEachLive(Visit&& visit) const;
  void Integrate(float dt);
  void FindContacts();
  void ReportEnters();

  [[maybe_unused]] Engine& engine_;
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  size_t unregistered_ = 0;  // about how many entries of colliders_ wait to be dropped
  uint32_t nextContactId_ = 0;
  // Per-step scratch, kept between steps so a steady frame allocates nothing.
  std::vector<uint64_t> contacts_, nextContacts_;  // sorted pair keys
  std::vector<Live> live_;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> enters_;
};

}  // namespace engine
