#pragma once
// How far each item lies from the start items: shared by the validator (sources) and the
// content report (the shipped database), which hold recipes in types of their own.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

// Every item reachable from `start` through `recipes` (anything with `ingredients` and `result`),
// with the number of crafting steps of its shortest chain (0 for the start items).
template <class RecipeList>
std::map<std::string, int> ShortestChainSteps(const std::set<std::string>& start, const RecipeList& recipes) {
  std::map<std::string, int> depth;
  for (const std::string& s : start) depth[s] = 0;
  // Relax until nothing changes: a result is one step past its deepest ingredient.
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& r : recipes) {
      int deepest = 0;
      const bool makeable = std::all_of(r.ingredients.begin(), r.ingredients.end(), [&](const std::string& i) {
        const auto it = depth.find(i);
        if (it == depth.end()) return false;
        deepest = std::max(deepest, it->second);
        return true;
      });
      if (!makeable) continue;
      const auto it = depth.find(r.result);
      if (it == depth.end() || it->second > deepest + 1) {
        depth[r.result] = deepest + 1;
        changed = true;
      }
    }
  }
  return depth;
}

}  // namespace content
