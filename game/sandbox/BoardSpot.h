#pragma once
// Where on the sandbox board a new icon can stand without touching another one.
#include <vector>

#include "engine/core/Math.h"

namespace game {

// The part of the board icons may stand on (world units).
struct SpotArea {
  float left = -2, right = 2, bottom = -1, top = 3;
};

// Icons closer than this (world units) touch or hide each other's name.
inline constexpr float kBoardIconClearance = 1.4f;

// The spot nearest the area's middle at least kBoardIconClearance from every point of
// `taken`; when the board is that full, the spot farthest from its nearest neighbour.
engine::Vec2 FreeBoardSpot(const SpotArea& area, const std::vector<engine::Vec2>& taken);

}  // namespace game
