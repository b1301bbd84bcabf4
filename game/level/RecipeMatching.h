#pragma once
// Recipe tests of a level: which recipe the items on the anvil make, and whether two items
// are part of a three-item recipe still to craft.
#include <optional>
#include <string>
#include <vector>

#include "game/database/model/RecipeText.h"

namespace game {

// True when every element of each list occurs in the other (order and repeats ignored).
bool ScrambledEquals(const std::vector<std::string>& a, const std::vector<std::string>& b);

struct LevelRecipes {
  const std::vector<std::string>& connection;  // ingredient texts, in database order
  const std::vector<std::string>& result;      // parallel result labels
  const std::vector<std::string>& slotLabels;  // label of every slot (iconsNameList)
  const std::vector<int>& isDone;              // 1 = the slot's item is available
  // True when the recipe's result is still to craft.
  bool ResultMissing(size_t recipe) const;
};

// Index of the first recipe whose ingredients equal `names` as sets and whose result is
// still missing.
std::optional<size_t> FindMatchingRecipe(const LevelRecipes& recipes, const std::vector<std::string>& names);

// True when `names` are exactly two ingredients of a three-item recipe still to craft (the
// same label twice only if the recipe names it twice).
bool IsPartOfMissingTriple(const LevelRecipes& recipes, const std::vector<std::string>& names);

}  // namespace game
