/*
 * Lays a grid of candidate spots over the area, sorts them by distance from the middle and returns
 * the first with enough clearance. If none has it, the spot with the widest gap wins.
 */
#include "game/sandbox/BoardSpot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {
// Candidate spots lie on a grid this fine (world units).
constexpr float kStep = 0.5f;

float NearestDistance(engine::Vec2 p, const std::vector<engine::Vec2>& taken) {
  // With nothing taken the result is the largest float, so the middlemost spot is accepted at
  // once.
  float best = std::numeric_limits<float>::max();
  for (engine::Vec2 t : taken) best = std::min(best, (p - t).Length());
  return best;
}
}  // namespace

engine::Vec2 FreeBoardSpot(const SpotArea& area, const std::vector<engine::Vec2>& taken) {
  engine::Vec2 middle{(area.left + area.right) / 2, (area.bottom + area.top) / 2};
  std::vector<engine::Vec2> spots;
  // The default area, 4 by 4, gives 8 steps each way and so 9 x 9 = 81 spots. An area smaller than
  // one step still gets one, its middle.
  int columns = std::max(0, static_cast<int>(std::floor((area.right - area.left) / kStep)));
  int rows = std::max(0, static_cast<int>(std::floor((area.top - area.bottom) / kStep)));
  // Centred on the middle, so the spots spread evenly from there.
  float x0 = middle.x - static_cast<float>(columns) * kStep / 2;
  float y0 = middle.y - static_cast<float>(rows) * kStep / 2;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c)
      spots.push_back({x0 + static_cast<float>(c) * kStep, y0 + static_cast<float>(r) * kStep});
  std::stable_sort(spots.begin(), spots.end(), [&](engine::Vec2 a, engine::Vec2 b) {
    return (a - middle).Length() < (b - middle).Length();
  });
  engine::Vec2 roomiest = middle;
  float roomiestGap = -1;
  for (engine::Vec2 s : spots) {
    float gap = NearestDistance(s, taken);
    if (gap >= kBoardIconClearance) return s;
    // The strict comparison leaves ties to the spot nearer the middle.
    if (gap > roomiestGap) {
      roomiest = s;
      roomiestGap = gap;
    }
  }
  return roomiest;
}

}  // namespace game
