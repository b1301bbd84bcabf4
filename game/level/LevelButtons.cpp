#include "game/level/LevelButtons.h"

#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"

namespace game {
namespace {
template <class Action>
void OnClick(engine::Behaviour* owner, engine::Ref<engine::Button>& btn, Action action) {
  if (!btn) btn = engine::Ref<engine::Button>(owner->gameObject()->GetComponent<engine::Button>());
  if (btn)
    btn->onClick.AddListener(owner, [action] {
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

void ButtonHint::Start() {
  OnClick(this, btn, [](GameManager& gm) { gm.ShowNewHint(); });
}

void ButtonTutorialNext::Start() {
  if (!btn) btn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  if (btn) btn->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonTutorialNext::OnClick() {
  if (stage != 0) return;
  stage = 1;
  if (panel) panel->SetActive(false);
  gameObject()->SetActive(false);
  if (GameManager* gm = GameManager::Instance()) gm->OnTutorialNext();
}

}  // namespace game
