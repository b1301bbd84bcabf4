// The daily reward of the menu: the check after a world tap, the grant and its panel.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/menu/DailyReward.h"
#include "game/menu/MenuManager.h"

namespace game {

void MenuManager::ShowReward() { StartCoroutine(CheckReward()); }

engine::Routine MenuManager::CheckReward() {
  co_await engine::WaitForSeconds(0.5f);
  BootScene* boot = BootScene::Instance();
  std::string date = boot->DBGetRewardDate();
  int day = boot->DBGetRewardDays();
  engine::LocalDate today = engine().clock.Today();
  DailyRewardStep step = DecideDailyReward(date, day, today);
  if (step.unreadableDate)
    engine::LogError("daily reward: the stored date \"" + date + "\" is no date; the streak starts again");
  switch (step.kind) {
    case DailyRewardStep::Kind::Nothing:
      co_return;
    case DailyRewardStep::Kind::Reset:
      boot->InOneTransaction([boot] {
        boot->DBSetRewardDays(0);
        boot->DBSetRewardDate(kNoStreak);
      });
      co_return;
    case DailyRewardStep::Kind::Grant:
      break;
  }
  ShowRewardedDay(step.dayBefore);
  day = step.dayBefore + 1;
  // The panel's count-up starts from the stored balance; one still running lands first.
  FinishCountUp();
  if (coinCounter) {
    coinCounter->coins = boot->DBGetCoins();
    coinCounter->newCoins = coinCounter->coins + rewardReward[day];
  }
  if (rewardCounter) rewardCounter->text = std::to_string(day);
  if (rewardNote) rewardNote->SetKey(day < kDailyRewardDays ? "comeBack" : "streakDone");
  // The coins and the day that records them go together, or a kill in between pays twice.
  boot->InOneTransaction([&] {
    boot->DBSetCoins(rewardReward[day]);
    boot->DBSetRewardDays(day);
    boot->DBSetRewardDate(engine::FormatDate(today, kRewardDateFormat));
  });
  if (canvasRewarded) {
    canvasRewarded->gameObject()->SetActive(true);
    canvasRewarded->SetOpacity(1);
  }
}

void MenuManager::ShowRewardedDay(int day) {
  if (day < 0) return;
  for (int i = 0; i <= day && i < kDailyRewardDays; ++i) {
    if (rewardCheckbox[i]) rewardCheckbox[i]->sprite = "game/checked";
    if (rewardCoin[i]) rewardCoin[i]->color = engine::Color::White();
    if (rewardTextDay[i]) rewardTextDay[i]->color = engine::Color::White();
  }
  if (day == kDailyRewardDays - 1 && rewardBackground) rewardBackground->sprite = "game/baner_day4_on";
}

}  // namespace game
