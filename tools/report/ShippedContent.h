#pragma once
// The shipped database read back as plain structures, for the content report and the
// tests that check the invariants the game relies on.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace report {

struct Recipe {
  std::vector<std::string> ingredients;
  std::string result;
};

struct LevelSet {
  int levelId = 0;
  int setKey = 0;
  std::vector<std::string> items;  // in table order
  std::set<std::string> start;
  std::vector<Recipe> recipes;
};

struct World {
  std::string levelTable;
  std::vector<LevelSet> levels;  // by level Id
};

struct Shipped {
  std::vector<World> worlds;  // in the order of the world table
  std::vector<std::string> sandboxItems;
  std::set<std::string> sandboxStart;
  std::vector<Recipe> sandboxRecipes;
  std::vector<std::string> collection;
  std::map<std::string, std::string> englishNames;  // label -> display name
};

// Reads the database; false with `error` set when it cannot be read.
bool ReadShipped(const std::string& path, Shipped& out, std::string& error);

// Every item reachable from `start` through `recipes`, with the number of crafting steps
// of its shortest chain (0 for the start items).
std::map<std::string, int> CraftDepths(const std::set<std::string>& start,
                                       const std::vector<Recipe>& recipes);

// What one level asks of the player, as the content report shows it.
struct LevelFigures {
  int levelId = 0;
  int items = 0;
  int toCraft = 0;
  int crafts = 0;                     // recipes the level offers
  int newRecipes = 0;                 // recipes no earlier level of the world made
  std::vector<std::string> repeated;  // results of the recipes an earlier level made
  int depth = 0;                   // crafting steps of the longest shortest chain
  std::vector<std::string> spare;  // start items no recipe of the level uses
};

// The figures of every level of a world, in level order.
std::vector<LevelFigures> WorldFigures(const World& world);

// Sandbox items that are an ingredient of no sandbox recipe.
std::vector<std::string> SandboxDeadEnds(const Shipped& shipped);

// The report printed by ta-content-report.
std::string ContentReport(const Shipped& shipped);

}  // namespace report
