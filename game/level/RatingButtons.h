#pragma once
// The star rating panel of level 6: stars light up to the one tapped; confirming thanks the
// player whatever the rating. No rating leads to the store page from here: sending only the
// happy ones there would be review gating, which the stores forbid.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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

// Confirms the rating: stores that the player rated, thanks them, closes the panel.
class ButtonRate : public engine::Behaviour {
 public:
  static constexpr float kThanksTime = 1.5f;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> rate;       // the rating panel
  engine::Ref<engine::GameObject> choices;     // stars and buttons, hidden for the thanks
  engine::Ref<engine::GameObject> thanks;
  void Start() override;
  void OnClick();

 private:
  static engine::Routine ThankAndClose(engine::Ref<engine::FadingPanel> panel);
};

// "Not now" (and the panel's close button): counts the putting-off and closes the panel.
class ButtonRateLater : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> rate;
  void Start() override;
  void OnClick();
};

// Picture shown on a star button ("rating/rate_star_on" or "_off").
inline constexpr const char* kStarOn = "rating/rate_star_on";
inline constexpr const char* kStarOff = "rating/rate_star_off";

}  // namespace game
