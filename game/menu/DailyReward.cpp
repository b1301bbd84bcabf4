#include "game/menu/DailyReward.h"

namespace game {

DailyRewardStep DecideDailyReward(const std::string& storedDate, int storedDay,
                                  const engine::LocalDate& today) {
  using Kind = DailyRewardStep::Kind;
  if (storedDate == kNoStreak) {
    // "-" is only ever stored with day 0; a stray day count must not index past the table.
    int day = storedDay >= 0 && storedDay < kDailyRewardDays ? storedDay : 0;
    return {Kind::Grant, day, false};
  }
  std::optional<engine::LocalDate> last = engine::ParseDate(storedDate, kRewardDateFormat);
  if (!last) return {Kind::Reset, 0, true};
  long gap = engine::DaysBetween(*last, today);
  if (gap == 0) return {Kind::Nothing, 0, false};
  if (gap != 1) return {Kind::Reset, 0, false};
  if (storedDay >= kDailyRewardDays) return {Kind::Nothing, 0, false};
  return {Kind::Grant, storedDay < 0 ? 0 : storedDay, false};
}

}  // namespace game
