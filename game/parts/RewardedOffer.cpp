/*
 * Starts the loader and, on a separate timer, requests the rewarded advertisement; without a
 * loader the request is still made.
 */
#include "game/parts/RewardedOffer.h"

#include "game/boot/BootScene.h"

namespace game {

void RewardedOffer::Offer() {
  if (LoaderOverlay* overlay = loader.get()) {
    overlay->Show(loaderTime);
    overlay->CloseAfter(closeAfter);
  }
  StartCoroutine(ShowRewardedAfter(adAfter));
}

engine::Routine RewardedOffer::ShowRewardedAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (BootScene* boot = BootScene::Instance()) boot->ShowRewarded();
}

}  // namespace game
