#pragma once
// The settings panel's larger-text switch: its picture shows the choice in force (dimmed off),
// and a tap turns it over, every text following at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/menu/SettingsButtons.h"

namespace game {

class ButtonLargerText : public engine::Behaviour {
 public:
  static constexpr float kOffOpacity = kSwitchOffOpacity;
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnEnable() override { ShowStored(); }
  void OnClick();

 private:
  void Show(bool on);
  void ShowStored();
};

}  // namespace game
