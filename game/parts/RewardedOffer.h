#pragma once
// The watch-an-ad offer of a scene: its loader shows, and a moment later the application
// object shows the rewarded advertisement under the loader's last part.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/parts/LoaderOverlay.h"

namespace game {

class RewardedOffer : public engine::Behaviour {
 public:
  engine::Ref<LoaderOverlay> loader;
  float loaderTime = 1;     // the loader bar's run
  float closeAfter = 1.5f;  // the loader hides
  float adAfter = 1;        // the advertisement is asked for

  // Shows the loader and asks for the rewarded advertisement `adAfter` seconds later.
  void Offer();

 private:
  engine::Routine ShowRewardedAfter(float seconds);
};

}  // namespace game
