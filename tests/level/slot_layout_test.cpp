#include <gtest/gtest.h>

#include "game/level/SlotLayout.h"

namespace {

struct RingCase {
  int items;
  std::vector<std::pair<float, float>> slots;
};

TEST(SlotLayout, RingPlacesSlotsClockwiseEndingAtTheTop) {
  const RingCase cases[] = {
      {1, {{0, 290}}},
      {3, {{251, -145}, {-251, -145}, {0, 290}}},
      {4, {{290, 0}, {0, -290}, {-290, 0}, {0, 290}}},
      // 36 degrees: sin = 0.5878 -> 170.46, cos = 0.8090 -> 234.61
      {10,
       {{170, 235},
        {276, 90},
        {276, -90},
        {170, -235},
        {0, -290},
        {-170, -235},
        {-276, -90},
        {-276, 90},
        {-170, 235},
        {0, 290}}},
  };
  for (const RingCase& c : cases) {
    game::SlotPositions p = game::RingLayout(c.items);
    ASSERT_EQ(p.x.size(), c.slots.size()) << c.items;
    for (size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(p.x[i], c.slots[i].first) << c.items << " items, slot " << i;
      EXPECT_EQ(p.y[i], c.slots[i].second) << c.items << " items, slot " << i;
    }
  }
  EXPECT_TRUE(game::RingLayout(11).x.empty());
  EXPECT_TRUE(game::RingLayout(0).x.empty());
}

TEST(SlotLayout, ElevenToSixteenItemsUseTheFixedTables) {
  struct Probe {
    int items;
    size_t slot;
    float x, y;
  };
  const Probe probes[] = {
      {11, 0, 0, 346},      {11, 10, -180, 336}, {12, 0, -2, -347}, {12, 6, -1, 338},
      {13, 12, -180, -337}, {14, 7, -4, 348},    {15, 8, -71, 348}, {16, 15, -134, -346},
  };
  for (int n = 11; n <= 16; ++n) {
    game::SlotPositions p = game::TableLayout(n);
    EXPECT_EQ(p.x.size(), static_cast<size_t>(n));
    EXPECT_EQ(p.y.size(), static_cast<size_t>(n));
  }
  for (const Probe& pr : probes) {
    game::SlotPositions p = game::TableLayout(pr.items);
    EXPECT_EQ(p.x[pr.slot], pr.x) << pr.items << "/" << pr.slot;
    EXPECT_EQ(p.y[pr.slot], pr.y) << pr.items << "/" << pr.slot;
  }
  EXPECT_TRUE(game::TableLayout(10).x.empty());
  EXPECT_TRUE(game::TableLayout(17).x.empty());
}

}  // namespace
