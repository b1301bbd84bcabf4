#pragma once
// Where the level pins of a world map sit: evenly spaced along the map's winding road.
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Size of every world map picture in canvas units.
inline constexpr engine::Vec2 kMapSize{1080, 3840};

// Points on the road for pins 1..count, in map-centred canvas units (y up), first at the top.
std::vector<engine::Vec2> RoadPoints(int count);
// A spot `distance` from road point `p`, within the screen's middle 720 units, as far from the road as can be
// (a marker beside a pin, clear of the road's other bends).
engine::Vec2 BesideRoad(engine::Vec2 p, float distance);

}  // namespace game
