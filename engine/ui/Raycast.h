#pragma once
// What the pointer hits: the topmost object (last in draw order) with a component that
// takes the pointer there (a PointerTarget: graphics with raycastTarget, buttons, sliders,
// scroll views); inactive objects, everything below a panel that lets the pointer through
// and everything outside a mask on the object or above it do not.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

GameObject* RaycastTop(const Engine& engine, Vec2 world);

// Nearest component of type T on `object` or one of its ancestors.
template <class T>
T* FindInParents(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}
}  // namespace engine
