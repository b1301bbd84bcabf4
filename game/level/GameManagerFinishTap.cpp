// Between levels the player need not wait: a tap while the finish plays shows it whole (the
// blocker and panels faded in, "Next level" and the offer out, the reward counted), and a
// tap while the next level loads loads it at once. The order of the steps stays.
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/level/GameManager.h"

namespace game {

void GameManager::UpdateFinishTap() {
  if (!engine().input.GetPointerDown()) return;
  if (leaving_) {
    hurry_ = true;
    return;
  }
  if (phase_ == LevelPhase::Finishing && IsInvoking(&GameManager::ShowNextLevelButton)) {
    CancelInvoke(&GameManager::ShowNextLevelButton);
    ShowNextLevelButton();
  }
  if (phase_ != LevelPhase::Finished) return;
  hurry_ = true;
  for (engine::FadingPanel* panel : {canvasBlocker.get(), canvasFinal.get(), canvasFinalSimply.get()})
    if (panel) engine().tweens.Kill(panel->gameObject(), true);
  if (IsInvoking(&GameManager::ShowDoubleRewardOffer)) {
    CancelInvoke(&GameManager::ShowDoubleRewardOffer);
    ShowDoubleRewardOffer();
  }
  if (coinCounter && coinCounter->playCoinsAnim) coinCounter->Show(coinCounter->newCoins);
}

}  // namespace game
