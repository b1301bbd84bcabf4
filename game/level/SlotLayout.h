#pragma once
// Where the slots of a level sit around the anvil (container units, origin at the anvil's
// centre, y up).
#include <vector>

namespace game {

struct SlotPositions {
  std::vector<float> x, y;
};

// Fixed rounded-rectangle layouts for 11 to 16 items; empty for any other count.
SlotPositions TableLayout(int itemCount);
// Ring of radius 290 for 1 to 10 items: slot 0 lies 360/n degrees clockwise from the top,
// the last slot at the top. Empty for any other count.
SlotPositions RingLayout(int itemCount);

// How far the name under a slot at `slotX`, `width` wide, moves toward the middle to stay on
// a screen reaching `halfWidth` to each side (0 where it fits as it is).
float NameShift(float slotX, float width, float halfWidth);

}  // namespace game
