#pragma once
// What objects and components need of the engine that owns them: the object tree, waking
// components and the scheduler. The engine implements it, so the core knows nothing of the
// subsystems (input, UI, physics, tweens, services) the engine also runs.
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Scheduler;

class ObjectHost {
 public:
  virtual GameObject* CreateObject(std::string name, GameObject* parent = nullptr) = 0;
  virtual const std::vector<GameObject*>& roots() const = 0;
  virtual void AddRoot(GameObject* object) = 0;
  virtual void RemoveRoot(GameObject* object) = 0;
  // While batching (building a scene), components added are not woken yet.
  virtual bool Batching() const = 0;
  virtual void OnComponentAttached(Behaviour* component) = 0;
  virtual void RefreshActivation(GameObject* object) = 0;
  virtual Scheduler& Schedule() = 0;

 protected:
  ~ObjectHost() = default;
};

}  // namespace engine
