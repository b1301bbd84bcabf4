#include "engine/ui/Mask.h"

#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

Rect Mask::ClipRect() const { return transform().LocalRect(); }

Mask* EnabledMask(const GameObject& object) {
  // Asked of every object at every frame, so an exact type test rather than a cast search.
  for (auto& c : object.components()) {
    Behaviour& b = *c;
    if (typeid(b) == typeid(Mask) && b.isActiveAndEnabled()) return static_cast<Mask*>(&b);
  }
  return nullptr;
}

}  // namespace engine
