/*
 * Checks the recipes as a teaching sequence and appends what it finds to the problem list without
 * changing the content. CheckOneResultPerSet compares recipes across all worlds and the sandbox,
 * while CheckWorldProgression goes through one world's levels in order, remembering which recipes
 * were made earlier and in which levels. Both identify a recipe by IngredientKey, so the order of
 * its ingredients plays no part. Levels with an item set of their own also leave figures behind,
 * which CheckFinale compares with the last level's once the walk is over.
 */
#include "tools/content/LevelProgression.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/content/ContentDerived.h"
#include "tools/content/CraftDepth.h"

namespace content {

namespace {

std::string Where(const SourcePos& pos) { return pos.file + ":" + std::to_string(pos.line); }

std::string Readable(const std::vector<std::string>& ingredients) {
  std::string text;
  for (const auto& label : ingredients) text += (text.empty() ? "" : " + ") + label;
  return text;
}

// The first recipe in a world to use a set of ingredients, and the id of its level. The pointer
// refers into the WorldDef being checked.
struct Taught {
  const Recipe* recipe;
  int level;
};

// From this level of a world on, a level teaches at least as much as it rehearses.
constexpr int kTeachingFromLevel = 11;
// A chain made in more levels than this is given as start items instead.
constexpr int kMostLevelsPerStep = 3;

// What one level with its own set contributes: crafts counts its recipes, newRecipes those whose
// ingredients no earlier level of the world combined, and depth is its ChainDepth.
struct TeachingFigures {
  const LevelDef* level;
  int crafts;
  int newRecipes;
  int depth;
};

// Crafting steps of the level's longest shortest chain.
int ChainDepth(const LevelDef& level) {
  std::set<std::string> start;
  for (const auto& item : level.items) {
    if (item.start) start.insert(item.label);
  }
  int deepest = 0;
  // With a and b as start items, "a, b -> c" and "a, c -> d" put c at 1 and d at 2, so the depth
  // is 2. Recipes that cannot be reached add nothing, and a level without recipes gives 0.
  for (const auto& [label, steps] : ShortestChainSteps(start, level.recipes)) deepest = std::max(deepest, steps);
  return deepest;
}

// A world long enough to have a late game ends on its deepest chain and its most new recipes.
void CheckFinale(const WorldDef& world, const std::vector<TeachingFigures>& figures,
                 std::vector<Problem>& problems) {
  // Goes by the number of levels, not by their ids: a world of ten levels is not checked.
  if (static_cast<int>(world.levels.size()) < kTeachingFromLevel) return;
  const LevelDef& last = world.levels.back();
  const std::string name = "level " + std::to_string(last.id) + ", the world's finale,";
  // A level that reuses a set leaves no figures, so the last figures then belong to an earlier
  // level. Comparing addresses works because both pointers refer into world.levels.
  if (figures.empty() || figures.back().level != &last) {
    problems.push_back({last.pos, name + " needs an item set of its own"});
    return;
  }
  const TeachingFigures& finale = figures.back();
  const TeachingFigures* deepest = nullptr;
  const TeachingFigures* richest = nullptr;
  // Stops short of the finale's own entry. A tie with the finale is allowed, and among equal
  // offenders the earliest level is the one named.
  for (size_t i = 0; i + 1 < figures.size(); ++i) {
    if (figures[i].depth > finale.depth && (!deepest || figures[i].depth > deepest->depth)) deepest = &figures[i];
    if (figures[i].newRecipes > finale.newRecipes && (!richest || figures[i].newRecipes > richest->newRecipes))
      richest = &figures[i];
  }
  if (deepest) {
    problems.push_back({last.pos, name + " has a chain of " + std::to_string(finale.depth) +
                                      " step(s) but level " + std::to_string(deepest->level->id) + " has " +
                                      std::to_string(deepest->depth) + ": the finale needs the deepest chain"});
  }
  if (richest) {
    problems.push_back({last.pos, name + " makes " + std::to_string(finale.newRecipes) +
                                      " new recipe(s) but level " + std::to_string(richest->level->id) +
                                      " makes " + std::to_string(richest->newRecipes) +
                                      ": the finale needs the most new recipes"});
  }
}

}  // namespace

void CheckOneResultPerSet(const Content& content, std::vector<Problem>& problems) {
  std::map<std::string, const Recipe*> first;
  auto check = [&](const Recipe& recipe) {
    // emplace leaves an existing entry alone, so later recipes are compared with the first one
    // seen and the message can point back to it. "a, b" and "b, a" meet under one key.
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
  std::map<std::string, Taught> taught;               // ingredient key -> first level that made it
  std::map<std::string, std::vector<int>> stepLevels;  // ingredient key -> levels that craft it
  std::vector<TeachingFigures> figures;
  for (const auto& level : world.levels) {
    const LevelDef* set = SetOwner(world, level);
    // Without an owner there is no item set to judge, so the level is passed over.
    if (!set) continue;
    const std::string name = "level " + std::to_string(level.id);
    // Messages about the items point at the set's first item, or at the level line if the set is
    // empty. For a replay that is a line of the owning level.
    const SourcePos& itemsPos = set->items.empty() ? level.pos : set->items.front().pos;
    std::set<std::string> labels;
    for (const auto& item : set->items) labels.insert(item.label);
    std::set<std::string> offered;
    for (const auto& recipe : set->recipes) offered.insert(IngredientKey(recipe.ingredients));

    // At this point taught holds only earlier levels, since this level's recipes are added further
    // down. The player may try any combination that worked before, so it must work here too if its
    // ingredients are present, craftable ones included.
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
    for (const auto& recipe : set->recipes) {
      std::vector<int>& levels = stepLevels[IngredientKey(recipe.ingredients)];
      // Replays count as well, as this runs before they are skipped below.
      levels.push_back(level.id);
      if (static_cast<int>(levels.size()) > kMostLevelsPerStep) {
        std::string earlier;
        // Lists the levels before this one: if levels 2, 4 and 7 made the step and level 9 makes
        // it again, the text reads "2, 4, 7".
        for (size_t i = 0; i + 1 < levels.size(); ++i) earlier += (i ? ", " : "") + std::to_string(levels[i]);
        // A replay's recipes are written under the owning level, so the message points at the line
        // of the level that replays them.
        problems.push_back({level.reuses ? level.pos : recipe.pos,
                            name + " crafts " + Readable(recipe.ingredients) + " -> " + recipe.result +
                                ", already a step in levels " + earlier +
                                ": a recipe is a step in at most three levels of a world; give \"" +
                                recipe.result + "\" as a start item"});
      }
    }
    // A replay of an earlier set is a deliberate repeat; only levels with their own set must teach.
    if (level.reuses != 0) continue;
    TeachingFigures f{&level, static_cast<int>(set->recipes.size()), 0, 0};
    for (const auto& recipe : set->recipes) {
      // The second member of emplace's result is true only when the key was not there yet, which
      // adds 1. A recipe repeated within the same level therefore counts once.
      f.newRecipes += taught.emplace(IngredientKey(recipe.ingredients), Taught{&recipe, level.id}).second;
    }
    f.depth = ChainDepth(*set);
    // A set without recipes is not reported. From level 11 on at least half must be new: of 5
    // crafts, 2 new ones fail as 4 < 5, while 3 pass, which agrees with the (5 + 1) / 2 = 3 in the
    // message.
    if (f.newRecipes == 0 && f.crafts > 0) {
      problems.push_back({level.pos, name + " teaches no new recipe: each was made in an earlier level"});
    } else if (level.id >= kTeachingFromLevel && f.newRecipes * 2 < f.crafts) {
      problems.push_back({level.pos, name + " makes " + std::to_string(f.newRecipes) + " new recipe(s) in " +
                                         std::to_string(f.crafts) + " crafts: from level " +
                                         std::to_string(kTeachingFromLevel) + " on at least " +
                                         std::to_string((f.crafts + 1) / 2) + " must be new to the world"});
    }
    figures.push_back(f);
  }
  // Has to come after the loop, because the finale is measured against the figures of all the
  // levels before it.
  CheckFinale(world, figures, problems);
}

}  // namespace content
