/*
 * Connects the level screen's buttons to the GameManager: Start registers the click, and the click
 * runs one controller operation. The greeting's button also hides its panel and itself first.
 */
#include "game/level/LevelButtons.h"

#include "engine/core/GameObject.h"
#include "game/boot/GenericButtons.h"
#include "game/level/GameManager.h"

namespace game {

void ButtonNextLevel::Start() {
  OnTapController<GameManager>(this, btn, [](GameManager& gm) { gm.LoadNextLevel(); });
}

void ButtonSkip::Start() {
  OnTapController<GameManager>(this, btn, [](GameManager& gm) { gm.Skip(); });
}

void ButtonWatchAd::Start() {
  // Copied at Start, so changing the flags later does not alter what the click asks for.
  bool doubled = isDoubleReward, mana = isMana;
  OnTapController<GameManager>(this, btn,
                               [doubled, mana](GameManager& gm) { gm.ShowRewarded(doubled, mana); });
}

void ButtonBuyMana::Start() {
  OnTapController<GameManager>(this, btn, [](GameManager& gm) { gm.OnBuyMana(); });
}

void ButtonHint::Start() {
  OnTapController<GameManager>(this, btn, [](GameManager& gm) { gm.ShowNewHint(); });
}

void ButtonTutorialNext::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonTutorialNext::OnClick() {
  // Only the first click counts; another would start a second hand loop.
  if (stage != 0) return;
  stage = 1;
  if (panel) panel->SetActive(false);
  gameObject()->SetActive(false);
  if (GameManager* gm = GameManager::Instance()) gm->OnTutorialNext();
}

}  // namespace game
