/*
 * Matches item names against a level's recipes, passing over those whose result is already
 * available. A full match returns the recipe's index; the partial test only tells whether two
 * items can still lead to a three-item recipe.
 */
#include "game/level/RecipeMatching.h"

#include <algorithm>

namespace game {

bool ScrambledEquals(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  auto contains = [](const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  // Both directions are needed: one alone would accept a list that is only part of the other.
  return std::all_of(a.begin(), a.end(), [&](const std::string& s) { return contains(b, s); }) &&
         std::all_of(b.begin(), b.end(), [&](const std::string& s) { return contains(a, s); });
}

bool LevelRecipes::ResultMissing(size_t recipe) const {
  auto it = std::find(slotLabels.begin(), slotLabels.end(), result[recipe]);
  if (it == slotLabels.end()) return false;  // outside the data model: never matches
  return isDone[static_cast<size_t>(it - slotLabels.begin())] == 0;
}

std::optional<size_t> FindMatchingRecipe(const LevelRecipes& recipes, const std::vector<std::string>& names) {
  // The lowest index wins when several recipes fit.
  for (size_t k = 0; k < recipes.connection.size(); ++k)
    if (ScrambledEquals(SplitRecipe(recipes.connection[k]), names) && recipes.ResultMissing(k)) return k;
  return std::nullopt;
}

bool IsPartOfMissingTriple(const LevelRecipes& recipes, const std::vector<std::string>& names) {
  if (names.size() != 2) return false;
  const std::string& p = names[0];
  const std::string& q = names[1];
  for (size_t k = 0; k < recipes.connection.size(); ++k) {
    std::vector<std::string> ingredients = SplitRecipe(recipes.connection[k]);
    if (ingredients.size() != 3 || !recipes.ResultMissing(k)) continue;
    auto count = [&](const std::string& s) { return std::count(ingredients.begin(), ingredients.end(), s); };
    if (count(p) == 0 || count(q) == 0) continue;
    // Two different labels need one occurrence each; the same label twice fits x, x, y but not x,
    // y, z.
    if (p != q || count(p) == 2) return true;
  }
  return false;
}

}  // namespace game
