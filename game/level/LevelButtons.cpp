#include "game/level/LevelButtons.h"

#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"

namespace game {
namespace {
template <class Action>
void OnClick(engine::Behaviour* owner, engine::Ref<engine::Button>& btn, Action action) {
  if (!btn) btn = engine::Ref<engine::Button>(owner->gameObject()->GetComponent<engine::Button>());
  if (btn) btn->onClick.AddListener(owner, [action] {
      if (GameManager* gm = GameManager::Instance()) action(*gm);
    });
}
}  // namespace

void ButtonNextLevel::Start() {
  OnClick(this, btn, [](GameManager& gm) { gm.LoadNextLevel(); });
}

void ButtonSkip::Start() {
  OnClick(this, btn, [](GameManager& gm) { gm.Skip(); });
}

void ButtonWatchAd::Start() {
  bool doubled = isDoubleReward, mana = isMana;
  OnClick(this, btn, [doubled, mana](GameManager& gm) { gm.ShowRewarded(doubled, mana); });
}

void ButtonBuyMana::Start() {
  OnClick(this, btn, [](GameManager& gm) { gm.OnBuyMana(); });
}

}  // namespace game
