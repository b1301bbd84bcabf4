#pragma once
// Where the level pins of a world map sit: evenly spaced along the map's winding road.
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Size of every world map picture in canvas units.
inline constexpr engine::Vec2 kMapSize{1080, 3840};

// Points on the road for pins 1..count, in map-centred canvas units (y up), first at the top.
std::vector<engine::Vec2> RoadPoints(int count);
// The side of the road a marker beside point `p` goes to (away from the nearer map edge): -1 or 1.
float SideAwayFromEdge(engine::Vec2 p);

}  // namespace game
