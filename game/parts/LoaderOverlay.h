#pragma once
// A scene's loading overlay: shown with its bar running, hidden at once or after a while.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/boot/LoaderBar.h"

namespace game {

class LoaderOverlay : public engine::Behaviour {
 public:
  engine::Ref<LoaderBar> bar;

  // Activates the overlay and runs its bar over `time` seconds.
  void Show(float time);
  void Hide();
  // Hides it `time` seconds from now, whatever happens meanwhile.
  void CloseAfter(float time);
  bool IsShown() const;
};

}  // namespace game
