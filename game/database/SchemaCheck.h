#pragma once
// The tables and columns the game reads and writes: a file without one of them is no game
// database, however sound SQLite finds it, unless an older release wrote it (those had fewer).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/database/WorldTable.h"

struct sqlite3;

namespace game {

// What a file lacks of the game's tables and columns.
struct SchemaGaps {
  std::string listingError;  // the tables could not be listed at all
  std::vector<std::string> missingTables;
  std::vector<std::pair<std::string, std::string>> missingColumns;  // table, column

  bool Complete() const { return listingError.empty() && missingTables.empty() && missingColumns.empty(); }
  bool HasTable(std::string_view table) const;
  // True only for a column missing from a table that is there.
  bool LacksColumn(std::string_view table, std::string_view column) const;
  // The first gap in words ("no table Safe", "table Level has no column Mana"); "" when complete.
  std::string Describe() const;
};

// The world tables checked are those of `worlds`.
SchemaGaps FindSchemaGaps(sqlite3* db, const std::vector<World>& worlds);

// "" when every table of the data model exists with every column, else what is missing.
inline std::string MissingGameSchema(sqlite3* db, const std::vector<World>& worlds) {
  return FindSchemaGaps(db, worlds).Describe();
}

}  // namespace game
