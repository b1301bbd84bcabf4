#include "game/menu/DailyReward.h"

namespace game {

DailyRewardStep DecideDailyReward(const std::string& storedDate, int storedDay,
                                  const engine::LocalDate& today) {
  using Kind = DailyRewardStep::Kind;
  constexpr DailyRewardStep kNewStreak{Kind::Grant, 0, false};
  if (storedDate == kNoStreak) return kNewStreak;
  std::optional<engine::LocalDate> last = engine::ParseDate(storedDate, kRewardDateFormat);
  if (!last) return {Kind::Grant, 0, true};
  long gap = engine::DaysBetween(*last, today);
  // A clock set back pays nothing and takes nothing: otherwise moving it to and fro would
  // pay a fresh day 1 each time.
  if (gap <= 0) return {Kind::Nothing, 0, false};
  if (gap > 1) return kNewStreak;
  // A stray day count must not index past the table.
  if (storedDay >= kDailyRewardDays || storedDay < 0) return kNewStreak;
  return {Kind::Grant, storedDay, false};
}

}  // namespace game
