/*
 * Builds the coin display in separate pieces that the caller joins. The pill builder returns its
 * text and the effect builder its object, and both can be handed to AddCoinCounter. The effect has
 * no stored key frames: a callback works out its scale, height and opacity from the frame number.
 */
#include "game/parts/CoinLayout.h"

#include <cmath>

#include "engine/ui/Animator.h"
#include "game/kit/SceneKit.h"
#include "game/parts/CoinCounter.h"

namespace game {

engine::Text* BuildCoinPill(engine::GameObject* parent, engine::Vec2 centre, CoinPillLook look) {
  using namespace kit;
  engine::Image* pill = AddImage(parent, "coinsPill", "ui/pill", centre, look.size);
  pill->sliceLeft = pill->sliceRight = 36;
  AddImage(parent, "coinIcon", "game/coin", {centre.x - 80, centre.y + 2}, {58, 61});
  return AddText(parent, "textCoins", "0", {centre.x + 20, centre.y}, look.textSize, {look.fontSize, kGold});
}

engine::GameObject* BuildCoinEffect(engine::GameObject* parent, engine::Vec2 position) {
  engine::Image* coin = kit::AddImage(parent, "animationCoin", "game/coins_pile", position, {120, 105});
  engine::GameObject* o = coin->gameObject();
  auto* animator = o->AddComponent<engine::Animator>();
  // The frame callback captures this reference rather than the raw pointer, so it can tell when
  // the object is gone.
  engine::Ref<engine::GameObject> handle(o);
  float baseY = position.y - 20;
  engine::AnimationState pop{"coin", {}, 30, false, 18};
  pop.onFrame = [handle, baseY](int frame) {
    if (!handle) return;
    // Over frames 0 to 17 t runs from 0 to 1: the scale swells from 0.6 to 1.2 halfway and
    // returns, while the pile climbs 90 units and fades out.
    float t = frame / 17.f;
    float s = 0.6f + 0.6f * std::sin(t * engine::kPi);
    handle->transform().localScale = {s, s, 1};
    handle->transform().localPosition.y = baseY + 90 * t;
    handle->opacity = 1 - t * t;
  };
  animator->AddState(pop);
  animator->hideOnEnd = true;
  o->SetActive(false);
  return o;
}

CoinCounter* AddCoinCounter(engine::GameObject* controller, engine::Text* text, engine::GameObject* effect) {
  auto* counter = controller->AddComponent<CoinCounter>();
  counter->texts.emplace_back(text);
  counter->animationCoin = effect;
  return counter;
}

}  // namespace game
