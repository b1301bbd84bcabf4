#pragma once
// Control components of the level screen: each registers its click when the scene starts
// and calls one operation of the level's controller.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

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

}  // namespace game
