#pragma once
// Facts computed from the sources that both the validator and the database writer use.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

// The world with this index, or nullptr.
const WorldDef* FindWorld(const Content& content, int index);
// The level that owns the item set `level` plays (itself unless it reuses one), or nullptr.
const LevelDef* SetOwner(const WorldDef& world, const LevelDef& level);
// Every distinct label used by any level of any world, in world, level and slot order.
std::vector<std::string> CollectionLabels(const Content& content);
// Every sandbox label: the start items, then the others in order of first mention.
std::vector<std::string> SandboxLabels(const SandboxDef& sandbox);
// Recipes as a multiset key ("a,b" sorted) so that ingredient order does not matter.
std::string IngredientKey(std::vector<std::string> ingredients);

}  // namespace content
