#pragma once
// Where a released board icon comes to rest: wholly on the board, clear of the controls that
// stand on it, so that it can always be picked up again and never covers a button.
#include <vector>

#include "engine/core/Math.h"

namespace game {

// How far an icon reaches from its centre (world units, y up).
struct IconReach {
  float left = 0, right = 0, below = 0, above = 0;
};

// The nearest centre to `centre` at which an icon of `reach` lies inside `board` and off every
// rectangle of `controls` (world units, y up, x/y the lower left corner). Where the controls
// leave no such place, it keeps to the board.
engine::Vec2 RestingPlace(engine::Vec2 centre, const IconReach& reach, const engine::Rect& board,
                          const std::vector<engine::Rect>& controls);

}  // namespace game
