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
  std::vector<World> worlds;  // 0, 1, 2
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

// The report printed by ta-content-report.
std::string ContentReport(const Shipped& shipped);

}  // namespace report
