#pragma once
// The safes of the world maps: pins that show a safe's code once its level is done, the
// keypad that opens a safe by its code, and the claim of its coins.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the code of safe `id` each time it is shown.
class CanvasCode : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> code;
  int id = 1;  // set by the pin that opens the panel
  void OnEnable() override;
};

// The pin of one safe on a world map.
class ButtonSafePin : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> canvas;  // the code panel, holding a CanvasCode
  int id = 1;
  void Start() override;
  void OnEnable() override;
  void OnClick();
  // Every level of the current world up to the safe's level is done.
  bool IsReached() const;
};

// One key of the keypad; its object's name is its digit.
class ButtonSafeCode : public engine::Behaviour {
 public:
  static constexpr float kRightWait = 0.6f;
  static constexpr float kWrongWait = 0.7f;
  // The wrong code's shake: long and wide enough to be seen, a few swings dying away.
  static constexpr float kShakeTime = 0.4f;
  static constexpr float kShakeDistance = 0.25f;  // world units
  engine::Ref<engine::Text> codeText;  // the digits typed so far, shared by all keys
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> view;         // the keypad box, shaken on a wrong code
  engine::Ref<engine::FadingPanel> parentView;  // the whole code-entry panel
  engine::Ref<engine::FadingPanel> canvasClaim;
  void Start() override;
  // Closing the keypad while a code is judged finishes the judging at once.
  void OnDisable() override;
  void OnClick();

 private:
  enum class Judging { None, Right, Wrong };
  engine::Routine RightCode();
  engine::Routine WrongCode();
  Judging judging_ = Judging::None;  // on the key whose tap completed the code
};

// The keypad's delete key: takes back the last digit typed, never one being judged.
class ButtonSafeDelete : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> codeText;
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnClick();
};

// The claim button of an opened safe.
class ButtonSafeClaim : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

// Light rays swinging behind a reward while shown.
class ClaimLight : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> lightEffect;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
