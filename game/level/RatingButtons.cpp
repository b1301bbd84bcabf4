#include "game/level/RatingButtons.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/kit/PanelFade.h"

namespace game {
namespace {
// The star's picture is the image of its first child.
engine::Image* StarImage(engine::Button* star) {
  if (!star || star->gameObject()->childCount() == 0) return nullptr;
  return star->gameObject()->GetChild(0)->GetComponent<engine::Image>();
}
}  // namespace

void ButtonStar::Start() {
  if (pos >= 0 && pos < static_cast<int>(btn.size()) && btn[pos])
    btn[pos]->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonStar::OnClick() {
  for (size_t i = 0; i < btn.size(); ++i)
    if (engine::Image* image = StarImage(btn[i].get()))
      image->sprite = static_cast<int>(i) <= pos ? kStarOn : kStarOff;
  if (rate) rate->gameObject()->SetActive(true);
}

void ButtonRate::Start() {
  btn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  if (btn) btn->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonRate::OnClick() {
  engine::Image* deciding = StarImage(star.get());
  if (deciding && deciding->sprite == kStarOn)
    engine().application.OpenURL("market://details?id=" + engine().application.identifier);
  HidePanel(rate.get());
}

}  // namespace game
