/*
 * Assembles the ad button from scene-kit pieces and attaches a configured offer to a controller;
 * the two builders are independent, and neither connects the button's click to the offer.
 */
#include "game/parts/AdLayout.h"

#include "game/kit/SceneKit.h"
#include "game/parts/RewardedOffer.h"

namespace game {

engine::Button* BuildWatchAdButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                   int reward, float scale) {
  using namespace kit;
  engine::Button* ad = AddButton(parent, name, "ui/btn_ad", position, {120, 124});
  ad->gameObject()->transform().localScale = {scale, scale, 1};
  // At a scale of 0.8 the 27-point amount comes out at 21.6, where 24 would shrink to 19.2; the
  // tag and its text box grow to make room for it.
  const bool drawnSmaller = scale < 1;
  engine::Image* tag =
      AddImage(ad->gameObject(), "reward", "ui/pill", {0, -66}, drawnSmaller ? engine::Vec2{110, 52} : engine::Vec2{104, 40});
  tag->sliceLeft = tag->sliceRight = 20;
  AddText(tag->gameObject(), "amount", "+" + std::to_string(reward), {0, 0},
          drawnSmaller ? engine::Vec2{102, 50} : engine::Vec2{96, 36}, {drawnSmaller ? 27.f : 24.f, kGold, 2});
  return ad;
}

RewardedOffer* AddRewardedOffer(engine::GameObject* controller, LoaderOverlay* loader, float loaderTime,
                                float closeAfter, float adAfter) {
  auto* offer = controller->AddComponent<RewardedOffer>();
  offer->loader = loader;
  offer->loaderTime = loaderTime;
  offer->closeAfter = closeAfter;
  offer->adAfter = adAfter;
  return offer;
}

}  // namespace game
