#include "game/level/SlotLayout.h"

#include <cmath>

namespace game {
namespace {

struct Table {
  std::vector<float> x, y;
};

const Table kTables[6] = {
    {{0, 182, 274, 274, 274, 114, -119, -280, -280, -280, -180},
     {346, 336, 186, -26, -233, -348, -348, -233, -26, 186, 336}},
    {{-2, 162, 274, 274, 274, 164, -1, -169, -280, -280, -280, -170},
     {-347, -327, -197, -5, 193, 308, 338, 308, 193, -5, -197, -327}},
    {{-2, 182, 274, 274, 274, 244, 94, -99, -250, -280, -280, -280, -180},
     {-347, -337, -197, -37, 128, 293, 348, 348, 293, 128, -37, -197, -337}},
    {{-2, 152, 274, 274, 274, 274, 154, -1, -159, -280, -280, -280, -280, -160},
     {-347, -327, -227, -75, 81, 233, 318, 338, 318, 233, 81, -75, -227, -327}},
    {{-2, 162, 274, 274, 274, 274, 204, 64, -69, -208, -280, -280, -280, -280, -160},
     {-347, -337, -259, -115, 40, 184, 320, 348, 348, 320, 184, 40, -115, -259, -337}},
    {{-2, 142, 274, 274, 274, 274, 274, 144, -1, -149, -280, -280, -280, -280, -280, -150},
     {-347, -327, -277, -135, 4, 139, 283, 318, 338, 318, 283, 139, 4, -135, -277, -327}},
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
