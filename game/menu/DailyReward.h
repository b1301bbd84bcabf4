#pragma once
// The daily-reward streak rule: what a check does with the stored (day, date) pair today.
#include <string>

#include "engine/core/Dates.h"

namespace game {

struct DailyRewardStep {
  enum class Kind {
    Nothing,  // already granted today, or the clock reads before the last grant
    Grant,    // grant reward number dayBefore + 1 and store it with today's date
  };
  Kind kind = Kind::Nothing;
  int dayBefore = 0;            // rewards granted in the streak before this one (Grant only)
  bool unreadableDate = false;  // the stored date could not be read (worth a log line)
};

inline constexpr int kDailyRewardDays = 4;
// The text form of a reward date, and the marker of no streak.
inline constexpr const char* kRewardDateFormat = "yyyy-MM-dd";
inline constexpr const char* kNoStreak = "-";
// Opacity of a day slot not yet reached in this cycle.
inline constexpr float kRewardSlotDimmed = 0.35f;

// Decides one daily-reward check from the stored streak and today's local date. A player who
// comes every day is paid every day: after the last day the cycle starts again at day 1, and
// a broken streak starts a new one at once, so the first check of a day always shows a reward.
DailyRewardStep DecideDailyReward(const std::string& storedDate, int storedDay,
                                  const engine::LocalDate& today);

}  // namespace game
