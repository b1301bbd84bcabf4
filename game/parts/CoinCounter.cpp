/*
 * Adds coins to the stored balance and moves the displayed one towards it. Grant stores first and
 * then starts the count-up, so the saved balance does not wait for the animation. Update does the
 * counting while playCoinsAnim is set, and counting_ keeps each sound to once per run.
 */
#include "game/parts/CoinCounter.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/kit/Sounds.h"

namespace game {

int AddCoins(int balance, int amount) {
  // Widening before the addition keeps the sum exact: 2147483647 + 5 is clamped back to 2147483647
  // instead of overflowing int.
  int64_t sum = int64_t{balance} + amount;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}

void CoinCounter::ShowText() {
  std::string shown = std::to_string(coins);
  for (auto& text : texts)
    if (text) text->text = shown;
}

void CoinCounter::Show(int balance) {
  coins = balance;
  ShowText();
}

int CoinCounter::Grant(int amount) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return 0;
  int before = boot->DBGetCoins();
  int after = AddCoins(before, amount);
  // DBSetCoins is handed the difference, not the new balance, so a clamped grant passes only what
  // fits.
  if (after != before) boot->DBSetCoins(after - before);
  CountUp(before, after);
  return after - before;
}

void CoinCounter::CountUp(int from, int to) {
  coins = from;
  newCoins = to;
  ShowAnimationCoin();
}

void CoinCounter::ShowAnimationCoin() {
  // The coins rising from the counter are decoration: calm motion does without them.
  if (animationCoin && !engine().motion.reduced) {
    animationCoin->SetActive(true);
    if (auto* animator = animationCoin->GetComponent<engine::Animator>()) animator->Play("coin");
  }
  playCoinsAnim = true;
}

void CoinCounter::HideAnimationCoin() {
  if (animationCoin) animationCoin->SetActive(false);
}

void CoinCounter::Update() {
  if (!playCoinsAnim) {
    counting_ = false;  // stopped from outside: landed at once, silently
    return;
  }
  if (coins < newCoins) {
    if (!counting_) engine().audio.PlayOneShot(kSoundCountUp);
    counting_ = true;
    ++coins;
    ShowText();
  } else {
    // A run with nothing to count, such as CountUp(5, 5), has not set counting_ and ends without
    // the landing sound.
    if (counting_) engine().audio.PlayOneShot(kSoundCoin);
    counting_ = false;
    coins = newCoins;
    playCoinsAnim = false;
    if (clearTargetWhenDone) newCoins = 0;
  }
}

}  // namespace game
