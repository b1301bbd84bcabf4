#include "tools/content/LevelProgression.h"

#include <map>
#include <set>

#include "tools/content/ContentDerived.h"

namespace content {

namespace {

std::string Where(const SourcePos& pos) { return pos.file + ":" + std::to_string(pos.line); }

std::string Readable(const std::vector<std::string>& ingredients) {
  std::string text;
  for (const auto& label : ingredients) text += (text.empty() ? "" : " + ") + label;
  return text;
}

struct Taught {
  const Recipe* recipe;
  int level;
};

}  // namespace

void CheckOneResultPerSet(const Content& content, std::vector<Problem>& problems) {
  std::map<std::string, const Recipe*> first;
  auto check = [&](const Recipe& recipe) {
    const auto [it, fresh] = first.emplace(IngredientKey(recipe.ingredients), &recipe);
    if (fresh || it->second->result == recipe.result) return;
    problems.push_back({recipe.pos, Readable(recipe.ingredients) + " makes \"" + recipe.result +
                                        "\" here but \"" + it->second->result + "\" at " +
                                        Where(it->second->pos)});
  };
  for (const WorldDef& world : content.worlds) {
    for (const auto& level : world.levels) {
      for (const auto& recipe : level.recipes) check(recipe);
    }
  }
  for (const auto& recipe : content.sandbox.recipes) check(recipe);
}

void CheckWorldProgression(const WorldDef& world, std::vector<Problem>& problems) {
  std::map<std::string, Taught> taught;  // ingredient key -> first level that made it
  for (const auto& level : world.levels) {
    const LevelDef* set = SetOwner(world, level);
    if (!set) continue;
    const std::string name = "level " + std::to_string(level.id);
    const SourcePos& itemsPos = set->items.empty() ? level.pos : set->items.front().pos;
    std::set<std::string> labels;
    for (const auto& item : set->items) labels.insert(item.label);
    std::set<std::string> offered;
    for (const auto& recipe : set->recipes) offered.insert(IngredientKey(recipe.ingredients));

    for (const auto& [key, earlier] : taught) {
      if (offered.count(key)) continue;
      bool allHere = true;
      for (const auto& label : earlier.recipe->ingredients) allHere = allHere && labels.count(label);
      if (!allHere) continue;
      problems.push_back({itemsPos, name + " holds " + Readable(earlier.recipe->ingredients) +
                                        ", which made \"" + earlier.recipe->result + "\" in level " +
                                        std::to_string(earlier.level) +
                                        ", without that recipe: add it or leave an ingredient out"});
    }
    // A replay of an earlier set is a deliberate repeat; only levels with their own set must teach.
    if (level.reuses != 0) continue;
    bool teaches = false;
    for (const auto& recipe : set->recipes) {
      teaches =
          taught.emplace(IngredientKey(recipe.ingredients), Taught{&recipe, level.id}).second || teaches;
    }
    if (!teaches && !set->recipes.empty()) {
      problems.push_back({level.pos, name + " teaches no new recipe: each was made in an earlier level"});
    }
  }
}

}  // namespace content
