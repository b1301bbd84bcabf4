#pragma once
// Control components of the level screen: each registers its click when the scene starts
// and calls one operation of the level's controller.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonNextLevel : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

class ButtonSkip : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

class ButtonWatchAd : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  bool isDoubleReward = false;
  bool isMana = false;
  void Start() override;
};

class ButtonBuyMana : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

class ButtonHint : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
};

// The tutorial greeting's button: dismisses the greeting once and starts the hand.
class ButtonTutorialNext : public engine::Behaviour {
 public:
  int stage = 0;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> info;
  void Start() override;
  void OnClick();
};

// The next control shown on a finished level; what it does is wired with the scene.
class ButtonNext : public engine::Behaviour {};

}  // namespace game
