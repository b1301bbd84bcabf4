// The streak rule on its own; the menu's check routine applies it.
#include <gtest/gtest.h>

#include "game/menu/DailyReward.h"

namespace {

using Kind = game::DailyRewardStep::Kind;
const engine::LocalDate kToday{2026, 3, 10};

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
                      Case{"complete streak waits the next day", "2026-03-09", 4, Kind::Nothing, 0},
                      Case{"complete streak resets two days on", "2026-03-08", 4, Kind::Reset, 0},
                      Case{"a missed day resets", "2026-03-07", 2, Kind::Reset, 0},
                      Case{"clock set back resets", "2026-03-11", 2, Kind::Reset, 0}));

TEST(DailyRewardRule, AnUnreadableDateResetsAndSaysSo) {
  for (const char* bad : {"", "10/03/2026", "2026-13-01", "yesterday"}) {
    game::DailyRewardStep step = game::DecideDailyReward(bad, 2, kToday);
    EXPECT_EQ(step.kind, Kind::Reset) << bad;
    EXPECT_TRUE(step.unreadableDate) << bad;
  }
}

TEST(DailyRewardRule, MonthAndYearEndsCountAsOneDay) {
  EXPECT_EQ(game::DecideDailyReward("2026-02-28", 1, {2026, 3, 1}).kind, Kind::Grant);
  EXPECT_EQ(game::DecideDailyReward("2025-12-31", 1, {2026, 1, 1}).kind, Kind::Grant);
  EXPECT_EQ(game::DecideDailyReward("2028-02-28", 1, {2028, 3, 1}).kind, Kind::Reset);  // leap day between
}

}  // namespace
