/*
 * Answers small questions about parsed content: which world has an index, whose item set a level
 * plays, which labels occur, and what key a recipe's ingredients form. Nothing is cached, and the
 * pointers handed out point into the caller's content, so they last only while its vectors stay
 * unchanged.
 */
#include "tools/content/ContentDerived.h"

#include <algorithm>
#include <set>

namespace content {

const WorldDef* FindWorld(const Content& content, int index) {
  for (const auto& world : content.worlds) {
    if (world.index == index) return &world;
  }
  return nullptr;
}

const LevelDef* SetOwner(const WorldDef& world, const LevelDef& level) {
  if (level.reuses == 0) return &level;
  for (const auto& other : world.levels) {
    // An owner must have a set of its own: if level 3 reuses 2 and 2 reuses 1, asking for 3 gives
    // nullptr, as the chain is not followed.
    if (other.id == level.reuses && other.reuses == 0) return &other;
  }
  return nullptr;
}

std::vector<std::string> CollectionLabels(const Content& content) {
  std::vector<std::string> labels;
  std::set<std::string> seen;
  for (const WorldDef& world : content.worlds) {
    for (const auto& level : world.levels) {
      for (const auto& item : level.items) {
        if (seen.insert(item.label).second) labels.push_back(item.label);
      }
    }
  }
  return labels;
}

std::vector<std::string> SandboxLabels(const SandboxDef& sandbox) {
  std::vector<std::string> labels;
  std::set<std::string> seen;
  auto add = [&](const std::string& label) {
    if (seen.insert(label).second) labels.push_back(label);
  };
  for (const auto& label : sandbox.start) add(label);
  for (const auto& recipe : sandbox.recipes) {
    for (const auto& label : recipe.ingredients) add(label);
    add(recipe.result);
  }
  return labels;
}

std::string IngredientKey(std::vector<std::string> ingredients) {
  // Sorts its own copy, so the recipe keeps its written order; repeats stay, so b, a, a gives
  // "a,a,b".
  std::sort(ingredients.begin(), ingredients.end());
  std::string key;
  for (const auto& label : ingredients) key += (key.empty() ? "" : ",") + label;
  return key;
}

}  // namespace content
