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
  if (step.kind != DailyRewardStep::Kind::Grant) co_return;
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
  // A new cycle can begin while the menu is open (midnight), so later slots are dimmed again.
  for (int i = 0; i < kDailyRewardDays; ++i) {
    const bool reached = i <= day;
    if (rewardCheckbox[i]) rewardCheckbox[i]->sprite = reached ? "game/checked" : "game/checkbox";
    const engine::Color color{1, 1, 1, reached ? 1.f : kRewardSlotDimmed};
    if (rewardCoin[i]) rewardCoin[i]->color = color;
    if (rewardTextDay[i]) rewardTextDay[i]->color = color;
  }
  if (rewardBackground)
    rewardBackground->sprite = day == kDailyRewardDays - 1 ? "game/baner_day4_on" : "game/baner_day4_off";
}

}  // namespace game
