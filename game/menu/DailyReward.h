#pragma once
// The daily-reward streak rule: what a check does with the stored (day, date) pair today.
#include <string>

#include "engine/core/Dates.h"

namespace game {

struct DailyRewardStep {
  enum class Kind {
    Nothing,  // already granted today, or the four-day streak is complete
    Reset,    // streak broken (missed day, clock set back, unreadable date): store (0, "-")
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

// Decides one daily-reward check from the stored streak and today's local date.
DailyRewardStep DecideDailyReward(const std::string& storedDate, int storedDay,
                                  const engine::LocalDate& today);

}  // namespace game
