// The paid buttons' state, the back key with the exit panel, hint markers, diagnostics.
#include <utility>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/level/GameManager.h"

namespace game {

void GameManager::SetButtonEnabled(engine::Button* button, bool enabled, float disabledOpacity) {
  if (!button) return;
  button->disabledOpacity = disabledOpacity;
  button->SetInteractable(enabled);
  button->RefreshLook();
}

void GameManager::UpdateButtons() {
  BootScene* boot = BootScene::Instance();
  int balance = boot->DBGetCoins();
  // A level stored as finished cannot be skipped (again) while its finish plays.
  SetButtonEnabled(buttonSkip.get(), balance >= COINS_SKIP && !levelStored_, 0.4f);
  // Nothing is left to hint once the level is stored as done.
  SetButtonEnabled(buttonHint.get(), balance >= COINS_HINT && !matchUnderWay_ && !levelStored_, 0.4f);
  if (level == MAX_LEVEL) SetButtonEnabled(buttonSkip.get(), false, 0.4f);
  if (boot->DBIsLevelDone(level)) {
    if (buttonSkip) buttonSkip->gameObject()->SetActive(false);
    if (buttonNext) buttonNext->gameObject()->SetActive(true);
  }
  // A refill for coins needs the full price.
  SetButtonEnabled(btnBuyMana.get(), balance >= COINS_MANA, 0.4f);
}

void GameManager::UpdateBackKey() {
  if (!std::exchange(backKeyDown_, false)) return;
  if (engine().application.platform != engine::Platform::Android || !canvasExit) return;
  TogglePanel(canvasExit.get());
}

void GameManager::ClearHint() {
  if (hintCanvas) {
    const auto& markers = hintCanvas->children();
    for (auto it = markers.rbegin(); it != markers.rend(); ++it) engine().Destroy(*it);
  }
  hintCount = 0;
  hintIndex = 0;
  hintItem = {"", ""};
  UpdateCoins();
}

void GameManager::DebugError(const std::string& e) {
  if (debugError) debugError->text = debugError->text + "\n" + e;
}

}  // namespace game
