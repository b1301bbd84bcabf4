#pragma once
// The clear button: every board icon fades and shrinks in turn, then all leave the board.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/FadingPanel.h"

namespace game {

class ButtonClear : public engine::Behaviour {
 public:
  engine::Ref<engine::FadingPanel> board;  // the parent of the board icons

  // Wires the button on this object.
  void Start() override;
  void Clear();
  // Waits `delay` seconds, then destroys every icon the board has by then.
  engine::Routine DestroyIcon(float delay);
};

}  // namespace game
