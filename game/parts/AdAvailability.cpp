/*
 * Polls the application object and passes its answer on to the button and the note only when that
 * answer changes.
 */
#include "game/parts/AdAvailability.h"

#include "game/boot/BootScene.h"

namespace game {

void AdAvailability::Refresh() {
  BootScene* boot = BootScene::Instance();
  bool now = boot && boot->CanShowRewarded();
  // applied_ lets the first refresh through even when the answer is false, which equals
  // available_'s initial value.
  if (applied_ && now == available_) return;
  applied_ = true;
  available_ = now;
  if (engine::Button* b = button.get()) {
    b->disabledOpacity = disabledOpacity;
    b->SetInteractable(now);
    b->RefreshLook();
  }
  if (note) note->SetActive(!now);
}

AdAvailability* FollowAdAvailability(engine::Button* button, engine::GameObject* note) {
  if (!button) return nullptr;
  auto* follower = button->gameObject()->AddComponent<AdAvailability>();
  follower->button = button;
  follower->note = note;
  return follower;
}

}  // namespace game
