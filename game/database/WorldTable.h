#pragma once
// The world table: what differs from one world to the next (its tables in the database, its
// level source, its map and card art, its name, the panel its last level shows and its safes).
// One row per world in content/db/worlds.txt; the content tools read it to build the database
// and the game reads the copy shipped beside the database. Self-contained so that both can.
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The panel the last level of a world shows: the end of a world, or the end of the game.
enum class FinalPanel { WorldDone, GameDone };

struct World {
  int index = 0;
  std::string file;  // its level source in content/db ("world0.txt")
  std::string levelTable, itemTable, recipeTable;
  std::string map;   // picture of its map ("menu/map0")
  std::string card;  // picture of its card on the world selection ("menu/world0")
  std::string name;  // string id of its name ("world0")
  FinalPanel finalPanel = FinalPanel::WorldDone;
  std::vector<int> safes;  // Ids of the safes on its map
  // The first content version whose saves hold this world's progress: an older save's table
  // of it (if any) holds nothing of the player's.
  int progressSince = 0;
  int line = 0;            // where the row stands in the table
};

struct WorldTableProblem {
  int line = 0;
  std::string message;
};

namespace world_table {

inline bool IsTableName(std::string_view name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

inline bool ToInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// "1,4" into {1, 4}; false unless every part is a positive number.
inline bool ToIds(std::string_view text, std::vector<int>& ids) {
  while (!text.empty()) {
    const size_t comma = text.find(',');
    int id = 0;
    if (!ToInt(text.substr(0, comma), id) || id < 1) return false;
    ids.push_back(id);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) return false;
  }
  return true;
}

inline bool ToFinalPanel(std::string_view text, FinalPanel& panel) {
  if (text == "canvasFinalSimply") panel = FinalPanel::WorldDone;
  else if (text == "canvasFinal") panel = FinalPanel::GameDone;
  else return false;
  return true;
}

}  // namespace world_table

// The column heads of the table, in order.
inline constexpr std::string_view kWorldTableColumns =
    "World File Levels Items Recipes Map Card Name Final Safes Since";

// The rows of a world table ("#" starts a comment). Every mistake is added to `problems`
// with its line; rows with a mistake are left out. Rows must number the worlds 0, 1, ... in order.
inline std::vector<World> ParseWorldTable(std::string_view text, std::vector<WorldTableProblem>& problems) {
  using namespace world_table;
  std::vector<World> worlds;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> cells;
    for (std::string cell; words >> cell;) cells.push_back(cell);
    if (cells.empty()) continue;
    if (cells.size() != 11) {
      problems.push_back({number, "expected the eleven cells " + std::string(kWorldTableColumns)});
      continue;
    }
    World world;
    world.line = number;
    world.file = cells[1];
    world.levelTable = cells[2];
    world.itemTable = cells[3];
    world.recipeTable = cells[4];
    world.map = cells[5];
    world.card = cells[6];
    world.name = cells[7];
    const size_t before = problems.size();
    if (!ToInt(cells[0], world.index) || world.index != static_cast<int>(worlds.size()))
      problems.push_back({number, "worlds are numbered 0, 1, ... in row order: expected " +
                                      std::to_string(worlds.size()) + ", found " + cells[0]});
    for (const std::string* table : {&world.levelTable, &world.itemTable, &world.recipeTable})
      if (!IsTableName(*table))
        problems.push_back({number, "\"" + *table + "\" is no table name (letters, digits and _)"});
    if (!ToFinalPanel(cells[8], world.finalPanel))
      problems.push_back({number, "Final is canvasFinalSimply or canvasFinal, not \"" + cells[8] + "\""});
    if (cells[9] != "-" && !ToIds(cells[9], world.safes))
      problems.push_back({number, "Safes are safe Ids joined by commas (\"1,4\") or \"-\", not \"" + cells[9] + "\""});
    if (!ToInt(cells[10], world.progressSince) || world.progressSince < 0)
      problems.push_back({number, "Since is the content version that first shipped the world (0 or more), not \"" +
                                      cells[10] + "\""});
    if (problems.size() == before) worlds.push_back(std::move(world));
  }
  if (worlds.empty() && problems.empty()) problems.push_back({0, "the world table has no world"});
  return worlds;
}

}  // namespace game
