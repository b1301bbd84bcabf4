#pragma once
// The buttons of the pig panel and the sandbox's watch-an-ad button.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// The pig itself: a tap smashes it.
class ButtonPig : public engine::Behaviour {
 public:
  // Wires the button on this object.
  void Start() override;
};

// From the pig's result: watch an advertisement to re-arm the pig.
class ButtonPigRetry : public engine::Behaviour {
 public:
  // Wires the button on this object.
  void Start() override;
};

// From the pig's result: leave; the pig is whole again next time.
class ButtonSandboxReturn : public engine::Behaviour {
 public:
  // Wires the button on this object.
  void Start() override;
};

// Trades a watched advertisement for coins.
class ButtonSandboxWatchAd : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  // Wires `btn`.
  void Start() override;
};

}  // namespace game
