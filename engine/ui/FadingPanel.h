#pragma once
// A UI group: its opacity is its object's opacity (multiplying down the tree, so it can be
// set and tweened), and two switches that hold for every control below it.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class FadingPanel : public Behaviour {
 public:
  // When false the pointer passes through everything below this panel.
  bool blocksRaycasts = true;

  float opacity() const;
  void SetOpacity(float value);

  // When false no button or slider below reacts, and buttons show their disabled look.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

 private:
  bool interactable_ = true;
};

// False when a panel on `object` or above it is not interactable.
bool InteractableInParents(const GameObject* object);
// False when a panel on `object` or above it lets the pointer through.
bool BlocksRaycastsInParents(const GameObject* object);

}  // namespace engine
