#pragma once
// A board icon's crafting window: for `delay` seconds after it is made or dropped, a trigger
// contact with another icon asks the controller to craft the two.
#include "engine/core/Behaviour.h"

namespace game {

class SandboxIcon : public engine::Behaviour {
 public:
  bool isSelected = true;
  float time = 0;      // seconds spent selected so far
  float delay = 0.1f;  // length of the selected window

  // Advances the selected window.
  void Update() override;
  // A contact that begins inside the window starts a craft with the other icon.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
