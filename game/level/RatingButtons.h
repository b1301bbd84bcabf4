#pragma once
// The star rating panel of level 6: stars light up to the one tapped; confirming with the
// deciding star lit opens the store page.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"

namespace game {

class ButtonStar : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> rate;              // the panel's confirm button
  std::vector<engine::Ref<engine::Button>> btn;  // every star, in order
  int pos = 0;                                   // this star's index in btn
  void Start() override;
  void OnClick();
};

class ButtonRate : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Button> star;       // the deciding star
  engine::Ref<engine::FadingPanel> rate;  // the rating panel
  void Start() override;
  void OnClick();
};

// Picture shown on a star button ("rating/rate_star_on" or "_off").
inline constexpr const char* kStarOn = "rating/rate_star_on";
inline constexpr const char* kStarOff = "rating/rate_star_off";

}  // namespace game
