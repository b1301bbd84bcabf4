// The streak rule on its own; the menu's check routine applies it.
#include <gtest/gtest.h>

#include "game/menu/DailyReward.h"

namespace {

using Kind = game::DailyRewardStep::Kind;
// The rows of the table are all judged against this one day, so "2026-03-09" reads as yesterday
// and "2026-03-11" as a date still to come.
const engine::LocalDate kToday{2026, 3, 10};

// dayBefore is the day the grant builds on, one less than the day granted: a stored day 3 from
// yesterday gives 3 and so grants day 4, while 0 means the streak starts over. It is compared only
// for Grant; in the Nothing rows the 0 just fills the field.
struct Case {
  const char* what;
  const char* date;
  int day;
  Kind kind;
  int dayBefore;
};

class DailyRewardRule : public ::testing::TestWithParam<Case> {};

TEST_P(DailyRewardRule, DecidesTheCheck) {
  const Case& c = GetParam();
  game::DailyRewardStep step = game::DecideDailyReward(c.date, c.day, kToday);
  EXPECT_EQ(step.kind, c.kind) << c.what;
  if (c.kind == Kind::Grant) {
    EXPECT_EQ(step.dayBefore, c.dayBefore) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Streak, DailyRewardRule,
    ::testing::Values(Case{"no streak grants day 1", "-", 0, Kind::Grant, 0},
                      Case{"a stray day with no streak still starts at day 1", "-", 7, Kind::Grant, 0},
                      Case{"yesterday after day 1 grants day 2", "2026-03-09", 1, Kind::Grant, 1},
                      Case{"yesterday after day 3 grants day 4", "2026-03-09", 3, Kind::Grant, 3},
                      Case{"same day grants nothing", "2026-03-10", 2, Kind::Nothing, 0},
                      Case{"the day after day 4 starts again at day 1", "2026-03-09", 4, Kind::Grant, 0},
                      Case{"a stray day past the cycle starts again at day 1", "2026-03-09", 9, Kind::Grant, 0},
                      Case{"complete streak two days on starts at day 1", "2026-03-08", 4, Kind::Grant, 0},
                      Case{"a missed day starts at day 1 at once", "2026-03-07", 2, Kind::Grant, 0},
                      Case{"clock set back grants and takes nothing", "2026-03-11", 2, Kind::Nothing, 0}));

TEST(DailyRewardRule, AnUnreadableDateStartsAtDayOneAndSaysSo) {
  // "2026-13-01" has the right shape but names no real month, so a date must be checked for its
  // values as well as its pattern.
  for (const char* bad : {"", "10/03/2026", "2026-13-01", "yesterday"}) {
    game::DailyRewardStep step = game::DecideDailyReward(bad, 2, kToday);
    EXPECT_EQ(step.kind, Kind::Grant) << bad;
    EXPECT_EQ(step.dayBefore, 0) << bad;
    EXPECT_TRUE(step.unreadableDate) << bad;
  }
}

TEST(DailyRewardRule, MonthAndYearEndsCountAsOneDay) {
  EXPECT_EQ(game::DecideDailyReward("2026-02-28", 1, {2026, 3, 1}).kind, Kind::Grant);
  EXPECT_EQ(game::DecideDailyReward("2025-12-31", 1, {2026, 1, 1}).kind, Kind::Grant);
  // In 2028 the 28th of February and the 1st of March are two days apart, so the streak breaks; in
  // 2026 the same pair is one day apart.
  EXPECT_EQ(game::DecideDailyReward("2028-02-28", 1, {2028, 3, 1}).dayBefore, 0);  // leap day between
}

}  // namespace
