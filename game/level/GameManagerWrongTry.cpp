// What the player feels of a wrong try: the anvil shakes, the wrong sound plays and the
// move it cost shows by the mana bar.
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/kit/Sounds.h"
#include "game/level/GameManager.h"
#include "game/parts/Shake.h"

namespace game {
namespace {
constexpr float kCostRise = 26;
constexpr float kCostShownFor = 0.6f;
}  // namespace

void GameManager::OnWrongTry() {
  engine().audio.PlayOneShot(kSoundWrong);
  if (anvil) {
    // A second wrong try inside the shake starts from where the anvil rests.
    anvilShake_.Kill(true);
    anvilShake_ = ShakeSideways(gameObject(), anvil->gameObject(), kAnvilShake);
  }
  SpendManaOnClock();
  if (!textManaCost || iconsToEnd <= 0) return;
  engine::GameObject* cost = textManaCost->gameObject();
  engine::TweenManager& tweens = engine().tweens;
  tweens.Kill(cost, true);  // an earlier cost still rising lands first, back at its rest
  cost->SetActive(true);
  cost->opacity = 1;
  engine::Vec3& at = cost->transform().localPosition;
  const float restY = at.y;
  tweens.LocalMoveY(cost, restY + kCostRise, kCostShownFor + 0.3f).SetEase(engine::Ease::OutCubic).OnComplete(
      [cost, restY] {
        cost->transform().localPosition.y = restY;
        cost->SetActive(false);
      });
  tweens.Fade(cost, 0, 0.3f).SetDelay(kCostShownFor);
}

}  // namespace game
