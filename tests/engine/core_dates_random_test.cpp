/*
 * Checks the engine's date, clock and random helpers. Dates are formatted, parsed and counted in
 * days; a clock set by hand must then move only with the game time passed to Advance. Each test
 * builds its own Clock or Random, so none depends on another or on the machine's date.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Dates.h"
#include "engine/core/Random.h"

using engine::LocalDate;

TEST(CoreDates, FormatParseAndDayDifferences) {
  struct Case {
    LocalDate from, to;
    long days;
  };
  const Case cases[] = {
      {{2026, 12, 23}, {2026, 12, 24}, 1}, {{2026, 12, 31}, {2027, 1, 1}, 1},
      {{2024, 2, 28}, {2024, 3, 1}, 2},  // leap year
      {{2023, 2, 28}, {2023, 3, 1}, 1},    {{2026, 12, 24}, {2026, 12, 23}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::DaysBetween(c.from, c.to), c.days) << engine::FormatDate(c.from);
    // The inverse must hold too: 2024-02-28 plus 2 days is 2024-03-01, by way of the 29th, and -1
    // steps back a day.
    EXPECT_EQ(c.from.AddDays(c.days), c.to);
  }
  EXPECT_EQ(engine::FormatDate({2026, 3, 7}), "2026-03-07");
  EXPECT_EQ(engine::FormatDate({2026, 3, 7}, "dd/MM/yyyy"), "07/03/2026");
  EXPECT_EQ(engine::ParseDate("07/03/2026", "dd/MM/yyyy"), (LocalDate{2026, 3, 7}));
  // Impossible days are refused, not rolled over into the next month, and the default format wants
  // two-digit fields with nothing after them.
  for (const char* bad : {"", "-", "2026-02-30", "2026-13-01", "2026-1-01", "2026-01-01x"})
    EXPECT_FALSE(engine::ParseDate(bad)) << bad;
}

TEST(CoreDates, InjectedTodayWins) {
  engine::Clock clock;
  clock.SetToday(LocalDate{2030, 1, 2});
  EXPECT_EQ(clock.Today(), (LocalDate{2030, 1, 2}));
}

TEST(CoreDates, AnInjectedClockRunsOnWithGameTime) {
  engine::Clock clock;
  auto setting = engine::ParseClockSetting("2026-03-10T09:30:15");
  ASSERT_TRUE(setting);
  clock.Set(*setting);
  const int64_t start = engine::EpochSeconds({2026, 3, 10}, 9 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(clock.Now(), start);
  EXPECT_EQ(clock.Today(), (LocalDate{2026, 3, 10}));
  // The half second is cut off, not rounded, so Now shows start + 2.
  for (int i = 0; i < 150; ++i) clock.Advance(1.0 / 60);  // 2.5 s of frames
  EXPECT_EQ(clock.Now(), start + 2);
  clock.Set(*engine::ParseClockSetting("2026-03-10"));
  EXPECT_EQ(clock.Now(), engine::EpochSeconds({2026, 3, 10})) << "a date alone is its midnight";
  EXPECT_EQ(engine::EpochSeconds({1970, 1, 2}), 86400);
  for (const char* bad : {"2026-03-10T", "2026-03-10T9:30", "2026-03-10T24:00", "2026-03-10T09:60", "2026-03-10 09:30",
                          "2026-03-10T09:30:1", "2026-03-10T09-30"})
    EXPECT_FALSE(engine::ParseClockSetting(bad)) << bad;
}

TEST(CoreRandom, SameSeedSameDrawsAndRangesStayInBounds) {
  engine::Random a(42), b(42), c(43), d(7);
  std::set<int> seen;
  bool differs = false;
  for (int i = 0; i < 2000; ++i) {
    int x = a.Range(1000, 9999);
    EXPECT_EQ(x, b.Range(1000, 9999));
    differs |= x != c.Range(1000, 9999);
    EXPECT_GE(x, 1000);
    // The upper end is excluded, which is why Range(0, 4) gives 0 to 3 below.
    EXPECT_LT(x, 9999);
    seen.insert(d.Range(0, 4));
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
}
