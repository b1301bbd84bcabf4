/*
 * Checks the functions that turn a number of items into slot positions, without starting the game.
 * RingLayout serves 1 to 10 items, TableLayout 11 to 16, and ShortLayout all of 1 to 16 on short
 * screens. The first two are compared with exact coordinates and must return empty lists outside
 * their range. ShortLayout is checked by rules instead: slots stay inside the room, and names
 * touch neither each other nor another slot's picture. Coordinates are centred, with y pointing
 * up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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
  // Just past both ends of the range, no slots come back.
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
  // Both lists need one entry per item, since the probes below index x and y with the same slot.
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

namespace {

// Takes each box as its lower left corner and size. The comparisons are strict, so boxes that only
// share an edge do not touch: one from 0 to 176 and one starting at 176 are apart.
bool Touch(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// A short screen's ring with every name as wide and tall as a name may be: no name touches
// another or another slot's picture, and every slot keeps to the room (down to the floor
// only where the frame needs it).
TEST(SlotLayout, ShortLayoutsKeepFullSizeNamesApartInTheRoom) {
  // The rooms of a 4:3 tablet and a 3:2 phone; names 176 x 66 on a 720-unit screen.
  struct Room {
    const char* what;
    float halfWidth, edge, top, bottom, floor, pictureRadius, nameBelow;
    // The values are given by position, so they must keep the order of ShortRing's fields.
    game::ShortRing Ring() const {
      return {halfWidth, edge, top, bottom, floor, pictureRadius, 176, 66, nameBelow, 360};
    }
  };
  const Room rooms[] = {
      {"4:3 tablet", 270, 314, 224, -214, -279, 32, 64},
      {"3:2 phone", 270, 304, 278, -273, -345, 40, 72},
  };
  for (const Room& room : rooms) {
    const game::ShortRing r = room.Ring();
    for (int n = 1; n <= 16; ++n) {
      game::SlotPositions p = game::ShortLayout(n, r);
      ASSERT_EQ(p.x.size(), static_cast<size_t>(n)) << room.what;
      for (int i = 0; i < n; ++i) {
        const std::string where =
            std::string(room.what) + ", " + std::to_string(n) + " items, slot " + std::to_string(i);
        EXPECT_LE(std::abs(p.x[i]), (n > 10 ? r.halfWidth : r.edge) + 0.01f) << where;
        EXPECT_LE(p.y[i], r.top + 0.01f) << where;
        EXPECT_GE(p.y[i], r.floor - 0.01f) << where;
        // The name's left edge. NameShift matters near the sides: centred on a slot at 314, a name
        // 176 wide would reach 402, beyond the half screen of 360.
        const float nx = p.x[i] + game::NameShift(p.x[i], r.nameWidth, r.screenHalf) - r.nameWidth / 2;
        const float ny = p.y[i] - r.nameBelow;
        for (int j = 0; j < n; ++j) {
          // A slot's own name may overlap its picture: on the tablet the box runs from 64 below
          // the centre to 2 above it.
          if (j == i) continue;
          const float mx = p.x[j] + game::NameShift(p.x[j], r.nameWidth, r.screenHalf) - r.nameWidth / 2;
          // Names touching is mutual, so each pair is tested once; the picture check below needs
          // both directions.
          if (j > i) {
            EXPECT_FALSE(
                Touch(nx, ny, r.nameWidth, r.nameHeight, mx, p.y[j] - r.nameBelow, r.nameWidth, r.nameHeight))
                << where << ": its name touches slot " << j << "'s";
          }
          // The point of the name's box nearest to slot j's centre. If the box ends at 176 and the
          // centre is level with it at 200, the gap is 24, too little for a radius of 32.
          const float cx = std::clamp(p.x[j], nx, nx + r.nameWidth),
                      cy = std::clamp(p.y[j], ny, ny + r.nameHeight);
          EXPECT_GE(std::hypot(cx - p.x[j], cy - p.y[j]), r.pictureRadius)
              << where << ": its name reaches into slot " << j;
        }
      }
    }
  }
  // The order of the reference layouts: 11 from the top clockwise, 12 to 16 from the bottom
  // counter-clockwise.
  game::SlotPositions eleven = game::ShortLayout(11, rooms[0].Ring()),
                      twelve = game::ShortLayout(12, rooms[0].Ring());
  EXPECT_GT(eleven.y[0], 0);
  EXPECT_GT(eleven.x[0], 0);
  EXPECT_LT(twelve.y[0], 0);
  EXPECT_GT(twelve.x[1], twelve.x[0]);
}

}  // namespace
