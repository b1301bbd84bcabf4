#pragma once
// The sandbox's first visit explains how to play, once: a panel the player closes, after
// which it is stored as seen.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"

namespace game {

class BootScene;

// True once the player has closed the help.
bool SandboxHelpSeen(BootScene& boot);

class SandboxHelp : public engine::Behaviour {
 public:
  engine::Ref<engine::FadingPanel> panel;
  engine::Ref<engine::Button> btn;  // closes the help
  void Start() override;
  void OnClick();
};

}  // namespace game
