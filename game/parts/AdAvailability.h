#pragma once
// Keeps a watch-an-ad button usable only while an advertisement can be shown (the player
// allows ads and one has loaded), with an optional note saying when none can.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class AdAvailability : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> note;  // shown while no advertisement can be shown
  float disabledOpacity = 0.4f;

  // Follows the advertisement's availability every frame.
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  // True when the last refresh found an advertisement to show.
  bool available() const { return available_; }

 private:
  void Refresh();
  bool available_ = false;
  bool applied_ = false;
};

// Adds the availability follower for `button` (and its `note`) to the button's object.
AdAvailability* FollowAdAvailability(engine::Button* button, engine::GameObject* note = nullptr);

}  // namespace game
