#pragma once
// Rules that look across levels: what a player learns in one level must hold in every other.
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

// One set of ingredients makes one result in every level of every world and in the sandbox.
void CheckOneResultPerSet(const Content& content, std::vector<Problem>& problems);

// Within a world, every level teaches at least one recipe not made in an earlier level (from
// level 11 on, at least half of its crafts), no recipe is a step in more than three levels, a
// long world ends on its deepest chain with the most new recipes, and no level holds the
// ingredients of an earlier recipe without offering that recipe (a trap that costs mana for
// trying what was learned).
void CheckWorldProgression(const WorldDef& world, std::vector<Problem>& problems);

}  // namespace content
