/*
 * Presents an advertisement as a card over the canvas and passes close requests back to whoever
 * opened it. Create builds the widgets once and registers the overlay as the ads service's
 * presenter. OpenAd keeps the close callback and the total seconds, against which SetCountdown
 * measures its progress bar. The close button and the back key run that same callback and do not
 * hide the card themselves; CloseAd does.
 */
#include "game/platform/AdOverlay.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/SceneKit.h"
#include "game/platform/Widgets.h"

namespace game::platform {

using namespace engine;
using namespace engine::services;

AdOverlay* AdOverlay::Create(GameObject* canvas) {
  auto* overlay = canvas->AddComponent<AdOverlay>();
  overlay->Build(canvas);
  canvas->engine().services.ads.SetPresenter(overlay);
  return overlay;
}

void AdOverlay::Build(GameObject* canvas) {
  GameObject* layer = AddLayer(canvas, "adOverlay", Color::Hex(0x0c0816, 0.96f));
  layer_ = layer;

  GameObject* card = AddImage(layer, "adCard", "ui/panel_large", {0, -30})->gameObject();
  AddRibbon(card, "adRibbon", {0, 440});
  rays_ = AddImage(card, "adRays", "ui/light_rays", {0, 150}, {560, 560})->gameObject();
  AddImage(card, "adArt", "ui/icon_ad", {0, 150}, {260, 260});
  AddText(card, "adTitle", "adTitle", {0, -150}, {540, 70}, 46);
  AddText(card, "adBody", "adBody", {0, -250}, {520, 130}, 30);
  badge_ = AddText(card, "adBadge", "adBadge", {0, 360}, {400, 40}, 26, Color::Hex(0x8a5a2a));

  // Progress of the countdown along the bottom of the card.
  GameObject* frame = AddImage(card, "adProgress", "ui/loaderbar_frame", {0, -370})->gameObject();
  Image* fill = AddImage(frame, "adProgressFill", "ui/progress_fill", {0, 0}, {442, 36});
  fill->sliceLeft = fill->sliceRight = 18;
  progress_ = fill;

  Image* pill = AddImage(layer, "adTimer", "ui/pill", {-200, 560}, {280, 72});
  pill->sliceLeft = pill->sliceRight = 36;
  countdown_ =
      AddText(pill->gameObject(), "adTimerText", "adRewardIn", {0, 2}, {250, 56}, 30, Color::White());

  AddIconButton(layer, "btnAdClose", "ui/btn_close", {270, 560}, {128, 132}, [this] {
    if (onCloseTapped_) onCloseTapped_();
  });
}

bool AdOverlay::IsOpenForBackKey() const { return layer_ && layer_->activeSelf(); }

void AdOverlay::OnBackKey() {
  if (onCloseTapped_) onCloseTapped_();
}

bool AdOverlay::OpenAd(const AdView& view, std::function<void()> onCloseTapped) {
  GameObject* layer = layer_.get();
  // Without a layer nothing is shown, and the callback is not kept.
  if (!layer) return false;
  onCloseTapped_ = std::move(onCloseTapped);
  seconds_ = view.seconds;
  if (badge_) kit::Localize(badge_.get(), view.testAd ? "adBadgeTest" : "adBadge");
  ShowLayer(layer);
  // The rays turn slowly for as long as the ad is up.
  if (GameObject* rays = rays_.get()) {
    // The spin loops without end, so one left from an earlier opening is ended before the angle is
    // reset.
    engine().tweens.Kill(rays);
    rays->transform().localRotation = 0;
    if (!engine().motion.reduced) engine().tweens.RotateZ(rays, -360, 12).SetLoops(-1);
  }
  SetCountdown(view.seconds);
  return true;
}

void AdOverlay::SetCountdown(float secondsLeft) {
  // Rounding up makes 4.2 seconds left read 5, and 0 appears only once the time is up.
  if (countdown_)
    kit::Localize(countdown_.get(), "adRewardIn", {std::to_string(static_cast<int>(std::ceil(secondsLeft)))});
  // With 15 seconds in all and 6 left the bar stands at 1 - 6/15 = 0.6; a total of zero shows a
  // full bar instead of dividing by it.
  if (progress_) progress_->fillAmount = seconds_ > 0 ? 1 - secondsLeft / seconds_ : 1;
}

void AdOverlay::SetRewardEarned() {
  if (countdown_) kit::Localize(countdown_.get(), "adRewardEarned");
  if (progress_) progress_->fillAmount = 1;
}

void AdOverlay::CloseAd() {
  onCloseTapped_ = nullptr;
  if (GameObject* layer = layer_.get()) HideLayer(layer);
}

void AdOverlay::OnDestroy() {
  auto& ads = engine().services.ads;
  // Withdraws only its own registration, so a presenter set since then stays in place.
  if (ads.presenter() == this) ads.SetPresenter(nullptr);
}

}  // namespace game::platform
