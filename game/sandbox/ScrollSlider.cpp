#include "game/sandbox/ScrollSlider.h"

namespace game {

void ScrollSlider::Start() {
  if (!slider || !scrollView) return;
  engine::Ref<engine::ScrollView> view = scrollView;
  engine::Ref<engine::Slider> bar = slider;
  slider->onValueChanged.AddListener(this, [view](float v) {
    if (view) view->SetHorizontalNormalizedPosition(v);
  });
  // Without a notice back: the shelf's springy edges stay its own.
  scrollView->onValueChanged.AddListener(this, [bar](engine::Vec2 p) {
    if (bar) bar->SetValueWithoutNotify(p.x);
  });
}

}  // namespace game
