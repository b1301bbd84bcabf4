#pragma once
// The coin balance a scene shows: a grant is stored at once and the display then counts up
// one coin per frame while the coin effect plays.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// `balance` + `amount`, held at the int range instead of wrapping.
int AddCoins(int balance, int amount);

class CoinCounter : public engine::Behaviour {
 public:
  int coins = 0;               // the balance as displayed
  int newCoins = 0;            // the balance the count-up runs to
  bool playCoinsAnim = false;  // the count-up is running
  // Every text showing the balance.
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::GameObject> animationCoin;  // plays "coin"
  // Whether a finished count-up also clears newCoins.
  bool clearTargetWhenDone = true;

  // Shows `balance` at once (a running count-up goes on towards newCoins).
  void Show(int balance);
  // Stores `amount` coins (less at the ceiling) and counts the display up from the balance
  // before it; returns what was stored.
  int Grant(int amount);
  // Counts the display up from `from` to `to`; the caller has stored the coins.
  void CountUp(int from, int to);
  // Plays the coin effect and lets the count-up run.
  void ShowAnimationCoin();
  void HideAnimationCoin();

  // One frame of the count-up; it sounds as it starts and as it lands.
  void Update() override;

 private:
  void ShowText();
  bool counting_ = false;  // the count-up's start has sounded, its landing not yet
};

}  // namespace game
