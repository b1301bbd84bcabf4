// The world table of the shipped game data: without it no world's tables are known.
#include <filesystem>

#include "game/database/ContentPaths.h"
#include "game/database/DbManager.h"

namespace game {

bool DbManager::LoadWorlds() {
  const std::string path = (std::filesystem::path(shippedPath_).parent_path() / kWorldTableFile).string();
  std::string text;
  if (!shippedReader_(path, text)) {
    FailOpen(StorageProblem::ShippedUnreadable, "The world table " + path + " cannot be read.");
    return false;
  }
  std::vector<WorldTableProblem> problems;
  std::vector<World> worlds = ParseWorldTable(text, problems);
  if (!problems.empty()) {
    FailOpen(StorageProblem::ShippedUnreadable,
             "The world table " + path + " is broken: line " + std::to_string(problems.front().line) + ": " +
                 problems.front().message);
    return false;
  }
  worlds_ = std::move(worlds);
  return true;
}

}  // namespace game
