#pragma once
// Keeps the shelf's slider and its scroll position in step, both ways.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace game {

class ScrollSlider : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::ScrollView> scrollView;

  // Connects the two.
  void Start() override;
};

}  // namespace game
