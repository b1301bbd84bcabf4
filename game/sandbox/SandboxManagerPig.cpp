// The pig bonus of every tenth discovery, and what a watched advertisement earns here:
// re-arming the pig after a retry, otherwise coins.
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/kit/Sounds.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
const char* const kPigWhole = "sandbox/sandbox_swiniak_alive";
const char* const kPigBroken = "sandbox/sandbox_swiniak_coins";

void SetPigSprite(engine::Button* pig, const char* sprite) {
  if (!pig) return;
  if (auto* image = pig->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}
}  // namespace

// The cut-offs are cumulative and tested in rising order, so each one only has to name its upper
// end: r = 74 pays 50, 75 pays 75, 97 pays 100, and anything from 98 up pays 200.
int SandboxManager::PigPayout(int r) {
  if (r < 75) return 50;
  if (r < 90) return 75;
  if (r < 98) return 100;
  return 200;
}

void SandboxManager::ShowPig() {
  if (pigAlive) pigAlive->SetActive(true);
  if (pigDead) pigDead->gameObject()->SetActive(false);
  ShowPanel(canvasClaim.get(), 0.2f);
}

// Switches the button off first, so one smash cannot be started on top of another, then queues the
// three steps: 0.25 s, 0.4 s and 1.75 s after the tap. The button stays off until ResetPig.
void SandboxManager::OnPig() {
  if (btnPig) btnPig->SetInteractable(false);
  if (pigLabel) pigLabel->gameObject()->SetActive(false);
  Invoke(&SandboxManager::OnPigAnimation, 0.25f);
  Invoke(&SandboxManager::OnPigAnimation2, 0.4f);
  Invoke(&SandboxManager::OnPigAnimation3, 1.75f);
}

void SandboxManager::OnPigAnimation() {
  if (animationCloud) animationCloud->SetActive(true);
}

void SandboxManager::OnPigAnimation2() {
  SetPigSprite(btnPig.get(), kPigBroken);
  PlaySound(kSoundSmash);
}

void SandboxManager::OnPigAnimation3() {
  if (animationCloud) animationCloud->SetActive(false);
  if (pigDead) pigDead->gameObject()->SetActive(true);
  // A new generator for every smash.
  int r = drawPig ? drawPig() : engine::Random(engine().random.Next()).Range(0, 101);
  int payout = PigPayout(r);
  BootScene* boot = BootScene::Instance();
  // Read ahead of DBSetCoins below, because the counter needs the balance from before the payout
  // as its starting figure.
  int before = boot->DBGetCoins();
  if (coinCounter) {
    coinCounter->coins = before;
    coinCounter->newCoins = AddCoins(before, payout);
    coinCounter->playCoinsAnim = true;
  }
  boot->DBSetCoins(payout);
  UpdateButtons();
  if (txtPigReward) txtPigReward->text = "x " + std::to_string(payout);
  if (pigDead) {
    // Made active above but cleared to zero opacity in the same call, so the fade starts from
    // nothing.
    pigDead->SetOpacity(0);
    engine().tweens.Fade(pigDead->gameObject(), 1, 0.15f);
  }
}

void SandboxManager::ResetPig() {
  if (pigLabel) pigLabel->gameObject()->SetActive(true);
  if (btnPig) btnPig->SetInteractable(true);
  SetPigSprite(btnPig.get(), kPigWhole);
  if (pigDead) {
    // A fade still running would go on raising the opacity that the next line clears.
    engine().tweens.Kill(pigDead->gameObject());
    pigDead->SetOpacity(0);
    pigDead->gameObject()->SetActive(false);
  }
}

// The flag outlives this call: OnRewardedEarned reads it to choose between a whole pig and coins,
// and OnPigReturn lowers it.
void SandboxManager::OnPigRetry() {
  isPigRetry = true;
  ShowRewarded();
}

void SandboxManager::OnPigReturn() {
  isPigRetry = false;
  Invoke(&SandboxManager::ResetPig, 0.1f);
}

void SandboxManager::ShowRewarded() {
  if (rewardedOffer) rewardedOffer->Offer();
}

void SandboxManager::OnRewardedEarned() {
  if (isPigRetry) {
    ResetPig();
    return;
  }
  BootScene* boot = BootScene::Instance();
  int before = boot->DBGetCoins();
  if (coinCounter) {
    coinCounter->coins = before;
    coinCounter->playCoinsAnim = true;
    coinCounter->newCoins = AddCoins(before, COINS_AD);
  }
  boot->DBSetCoins(COINS_AD);
  ShowAnimationCoin();
  UpdateButtons();
}

}  // namespace game
