#pragma once
// The item a player has tapped, waiting for a second tap that says what to do with it: a
// ring around its picture and a gentle lift show it. The level and the sandbox keep one each.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class TapSelection {
 public:
  static constexpr float kLift = 1.1f;       // scale of a selected item
  static constexpr float kLiftTime = 0.12f;  // seconds to lift or settle
  static constexpr float kRingScale = 1.56f;  // ring size over the picture's

  // The selected item, or null (also once it has been destroyed).
  engine::GameObject* selected() const { return selected_.get(); }
  // Selects `item` instead of what was selected; the ring goes round `picture` (a child of
  // `item`, or the item itself).
  void Select(engine::GameObject* item, engine::GameObject* picture);
  // Lets the selected item go; it settles back to its size.
  void Clear();

 private:
  engine::Ref<engine::GameObject> selected_, ring_;
};

}  // namespace game
