#include "game/level/SlotLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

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

// Between a name and what it must not touch (canvas units).
constexpr float kGap = 2;

// A short screen's frame: slots per side column (corners included), inner slots of the top
// and bottom rows, for 11 to 16 items.
struct Frame {
  int side, top, bottom;
};
const Frame kFrames[6] = {{4, 2, 1}, {4, 2, 2}, {4, 3, 2}, {4, 3, 3}, {5, 3, 2}, {5, 3, 3}};

// Where a corner's name begins, shifted in from the screen's edge as NameShift does.
float CornerName(const ShortRing& r) {
  return r.halfWidth + NameShift(r.halfWidth, r.nameWidth, r.screenHalf) - r.nameWidth / 2;
}

// The inner slots of a row: spread toward the corners as far as the corners' names allow.
float RowX(int count, int j, const ShortRing& r) {
  if (count == 1) return 0;
  const float outer = count == 2 ? (CornerName(r) - kGap) / 2 : CornerName(r) - r.pictureRadius - kGap;
  return count == 2 ? (j == 0 ? -outer : outer) : (j - 1) * outer;
}

// An inner slot whose name would still reach a corner's steps toward the anvil by a name's height.
bool Steps(float x, const ShortRing& r) { return std::abs(x) + r.nameWidth / 2 + kGap > CornerName(r); }
bool RowSteps(int count, const ShortRing& r) {
  for (int j = 0; j < count; ++j)
    if (Steps(RowX(count, j, r), r)) return true;
  return false;
}

void AddRow(int count, float y, float inward, const ShortRing& r, SlotPositions& p) {
  for (int j = 0; j < count; ++j) {
    float x = RowX(count, j, r);
    p.x.push_back(x);
    p.y.push_back(Steps(x, r) ? y + inward * (r.nameHeight + kGap) : y);
  }
}

// Heights of a side column's slots from the bottom corner to the top one: a name clear of the
// picture below it, and the slot next to a corner whose row steps in kept below (or above) the
// stepped names; what the room has over is shared out evenly.
std::vector<float> SideColumn(const Frame& f, const ShortRing& r) {
  const float least = r.nameBelow + r.pictureRadius + kGap;
  const float pastStep = 2 * (r.nameHeight + kGap);
  std::vector<float> gaps(f.side - 1, least);
  if (RowSteps(f.bottom, r)) gaps.front() = std::max(least, pastStep);
  if (RowSteps(f.top, r)) gaps.back() = std::max(gaps.back(), pastStep);
  float total = 0;
  for (float g : gaps) total += g;
  const float bottom = std::max(std::min(r.bottom, r.top - total), std::min(r.floor, r.bottom));
  const float span = r.top - bottom;
  std::vector<float> y{bottom};
  for (float g : gaps)
    y.push_back(y.back() + (span >= total ? g + (span - total) / gaps.size() : g * span / total));
  return y;
}

// Orders slots by their angle about the anvil: from the top clockwise, or from the bottom
// counter-clockwise.
void SortAround(SlotPositions& p, bool fromTopClockwise) {
  auto angle = [&](size_t i) {
    double a = fromTopClockwise ? std::atan2(p.x[i], p.y[i]) : std::atan2(p.x[i], -p.y[i]);
    return a < -1e-6 ? a + 2 * std::numbers::pi : a;
  };
  std::vector<size_t> order(p.x.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angle(a) < angle(b); });
  SlotPositions sorted;
  for (size_t i : order) {
    sorted.x.push_back(p.x[i]);
    sorted.y.push_back(p.y[i]);
  }
  p = sorted;
}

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

SlotPositions ShortLayout(int itemCount, const ShortRing& r) {
  if (itemCount >= 1 && itemCount <= 10) {
    // The ring as an oval: as wide as the screen lets it be, so that neighbours' names stand
    // apart side by side, and as tall as the room leaves.
    SlotPositions p = RingLayout(itemCount);
    for (size_t i = 0; i < p.x.size(); ++i) {
      p.x[i] *= r.edge / static_cast<float>(kRingRadius);
      p.y[i] *= (p.y[i] > 0 ? r.top : -r.bottom) / static_cast<float>(kRingRadius);
    }
    return p;
  }
  if (itemCount < 11 || itemCount > 16) return {};
  const Frame& f = kFrames[itemCount - 11];
  SlotPositions p;
  for (float side : {-1.f, 1.f})
    for (float y : SideColumn(f, r)) {
      p.x.push_back(side * r.halfWidth);
      p.y.push_back(y);
    }
  AddRow(f.top, r.top, -1, r, p);
  AddRow(f.bottom, p.y.front(), 1, r, p);
  SortAround(p, itemCount == 11);
  return p;
}

float NameShift(float slotX, float width, float halfWidth) {
  float over = std::abs(slotX) + width / 2 - halfWidth;
  if (over <= 0) return 0;
  return slotX > 0 ? -over : over;
}

}  // namespace game
