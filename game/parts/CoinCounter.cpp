#include "game/parts/CoinCounter.h"

#include <string>

#include "engine/ui/Animator.h"
#include "game/boot/BootScene.h"

namespace game {

void CoinCounter::ShowText() {
  std::string shown = std::to_string(coins);
  for (auto& text : texts)
    if (text) text->text = shown;
}

void CoinCounter::Show(int balance) {
  coins = balance;
  ShowText();
}

void CoinCounter::Grant(int amount) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  int before = boot->DBGetCoins();
  boot->DBSetCoins(amount);
  CountUp(before, before + amount);
}

void CoinCounter::CountUp(int from, int to) {
  coins = from;
  newCoins = to;
  ShowAnimationCoin();
}

void CoinCounter::ShowAnimationCoin() {
  if (animationCoin) {
    animationCoin->SetActive(true);
    if (auto* animator = animationCoin->GetComponent<engine::Animator>()) animator->Play("coin");
  }
  playCoinsAnim = true;
}

void CoinCounter::HideAnimationCoin() {
  if (animationCoin) animationCoin->SetActive(false);
}

void CoinCounter::Update() {
  if (!playCoinsAnim) return;
  if (coins < newCoins) {
    ++coins;
    ShowText();
  } else {
    coins = newCoins;
    playCoinsAnim = false;
    if (clearTargetWhenDone) newCoins = 0;
  }
}

}  // namespace game
