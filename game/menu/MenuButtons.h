#pragma once
// Control components of the menu: each registers its tap when the scene starts and calls
// one operation of the menu's controller.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "game/parts/LoaderOverlay.h"

namespace game {

// A world card of the world selection: opens that world's map (and checks the daily reward).
class ButtonWorld : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  int world = 0;
  void Start() override;
  void OnClick();
};

// Back from a world map to the world selection.
class ButtonMenuBack : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

// A level pin; its object's name is the level number.
class ButtonMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnClick();

 private:
  engine::Routine LoadLevel();
};

// The sandbox card: opens the sandbox once it is unlocked, else does nothing.
class ButtonMenuSandbox : public engine::Behaviour {
 public:
  static constexpr float kLockedNoteTime = 2.5f;
  engine::Ref<engine::Button> btn;
  engine::Ref<LoaderOverlay> loader;
  engine::Ref<engine::FadingPanel> lockedNote;  // says what opens the sandbox, on a tap while locked
  void Start() override;
  void OnClick();

 private:
  engine::Routine ShowLockedNote();
};

// Watch an advertisement for coins.
class ButtonMenuWatchAd : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

// The daily-reward panel's claim: plays the coin count-up to the granted balance.
class ButtonClaim : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void Hide();
};

}  // namespace game
