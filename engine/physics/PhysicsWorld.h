#pragma once
// Circle colliders, kinematic bodies, overlap queries and trigger contacts
// (filled in by the physics module).

namespace engine {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
  // Moves simulated bodies and reports new trigger contacts.
  void Step(float dt);

 private:
  Engine& engine_;
};

}  // namespace engine
