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

// What a screen too short for the layouts above leaves the ring, in canvas units as drawn,
// about the anvil's centre: slot centres within x +-halfWidth (names centred under them) or
// +-edge (names shifted in from the screen's edge) and y from `bottom` to `top`,
// pictures `pictureRadius` round, and names of their own size: `nameWidth` wide, at most
// `nameHeight` tall, ending `nameBelow` under their slot's centre, kept within +-screenHalf.
// A frame too crowded for that room may reach down to `floor` instead.
struct ShortRing {
  float halfWidth = 0, edge = 0, top = 0, bottom = 0, floor = 0;
  float pictureRadius = 0;
  float nameWidth = 0, nameHeight = 0, nameBelow = 0;
  float screenHalf = 0;
};
// The slots of 1 to 10 items on an oval out to the edge, of 11 to 16 on the frame of that
// room, names clear of each other and of the pictures; in the slot order of the layouts
// above. Empty for any other count.
SlotPositions ShortLayout(int itemCount, const ShortRing& ring);

// How far the name under a slot at `slotX`, `width` wide, moves toward the middle to stay on
// a screen reaching `halfWidth` to each side (0 where it fits as it is).
float NameShift(float slotX, float width, float halfWidth);

}  // namespace game
