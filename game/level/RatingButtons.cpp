/*
 * Runs the rating panel from three kinds of button. Tapping a star redraws the whole row and
 * reveals the confirm button; confirming records that the player rated, swaps the choices for the
 * thanks and closes the panel after a pause; putting it off adds to the stored count and closes at
 * once. The number of stars is not stored.
 */
#include "game/level/RatingButtons.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/kit/PanelFade.h"
#include "game/level/RatingAsk.h"

namespace game {
namespace {
// The star's picture is the image of its first child.
engine::Image* StarImage(engine::Button* star) {
  if (!star || star->gameObject()->childCount() == 0) return nullptr;
  return star->gameObject()->GetChild(0)->GetComponent<engine::Image>();
}
}  // namespace

void ButtonStar::Start() {
  // A position outside the list, or an empty entry, registers no click.
  if (pos >= 0 && pos < static_cast<int>(btn.size()) && btn[pos])
    btn[pos]->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonStar::OnClick() {
  // With pos 2, stars 0 to 2 light up and the rest go dark.
  for (size_t i = 0; i < btn.size(); ++i)
    if (engine::Image* image = StarImage(btn[i].get()))
      image->sprite = static_cast<int>(i) <= pos ? kStarOn : kStarOff;
  if (rate) rate->gameObject()->SetActive(true);
}

void ButtonRate::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonRate::OnClick() {
  if (BootScene* boot = BootScene::Instance()) RememberRated(*boot);
  if (choices) choices->SetActive(false);
  if (thanks) thanks->SetActive(true);
  // The routine belongs to the panel's root, which outlives this hidden button.
  if (rate) rate->StartCoroutine(ThankAndClose(rate));
}

// Static and given its own Ref, so it needs nothing from the button while it waits.
engine::Routine ButtonRate::ThankAndClose(engine::Ref<engine::FadingPanel> panel) {
  co_await engine::WaitForSeconds(kThanksTime);
  HidePanel(panel.get());
}

void ButtonRateLater::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonRateLater::OnClick() {
  if (BootScene* boot = BootScene::Instance()) RememberRatingLater(*boot);
  HidePanel(rate.get());
}

}  // namespace game
