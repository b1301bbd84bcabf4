#include "game/level/SlotLayout.h"

#include <cmath>

namespace game {
namespace {

struct Table {
  std::vector<float> x, y;
};

// The crowded layouts keep two-line names clear of each other and of the pictures around
// them: neighbours in a row stand apart or alternate in height.
const Table kTables[6] = {
    {{0, 182, 274, 274, 274, 114, -119, -280, -280, -280, -180},
     {346, 336, 186, -26, -233, -348, -348, -233, -26, 186, 336}},
    {{-2, 174, 274, 274, 274, 175, -1, -177, -280, -280, -280, -178},
     {-347, -328, -197, -5, 193, 324, 338, 313, 183, -5, -197, -329}},
    {{-2, 182, 274, 274, 274, 245, 94, -99, -251, -280, -280, -280, -180},
     {-347, -337, -197, -37, 128, 284, 348, 348, 284, 128, -37, -197, -337}},
    {{-23, 153, 274, 274, 274, 274, 172, -4, -142, -280, -280, -280, -280, -199},
     {-347, -342, -220, -75, 80, 218, 348, 348, 284, 220, 81, -75, -215, -347}},
    {{0, 134, 274, 274, 274, 274, 205, 67, -71, -247, -280, -280, -280, -280, -134},
     {-240, -347, -254, -115, 40, 184, 347, 283, 348, 321, 184, 40, -113, -251, -347}},
    {{0, 134, 274, 274, 274, 274, 274, 136, -3, -142, -280, -280, -280, -280, -280, -134},
     {-244, -345, -277, -136, 2, 140, 280, 344, 277, 342, 277, 139, 1, -137, -277, -346}},
};

constexpr double kRingRadius = 290;
constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

SlotPositions TableLayout(int itemCount) {
  if (itemCount < 11 || itemCount > 16) return {};
  const Table& t = kTables[itemCount - 11];
  return {t.x, t.y};
}

SlotPositions RingLayout(int itemCount) {
  if (itemCount < 1 || itemCount > 10) return {};
  SlotPositions p;
  double step = (360.0 / itemCount) * kDegreesToRadians;
  for (int i = 0; i < itemCount; ++i) {
    double theta = step * (i + 1);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    p.x.push_back(static_cast<float>(std::nearbyint(std::sin(theta) * kRingRadius + 0)));
    p.y.push_back(static_cast<float>(std::nearbyint(std::cos(theta) * kRingRadius + 0)));
  }
  return p;
}

float NameShift(float slotX, float width, float halfWidth) {
  float over = std::abs(slotX) + width / 2 - halfWidth;
  if (over <= 0) return 0;
  return slotX > 0 ? -over : over;
}

}  // namespace game
