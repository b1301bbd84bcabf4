#pragma once
// What the player's progress is, table by table: the columns a content refresh carries into
// fresh content and a progress file takes to another install, with the values each may hold.
#include <string>
#include <string_view>
#include <vector>

#include "game/database/WorldTable.h"

namespace game {

class DbManager;

struct ProgressColumn {
  std::string_view name;
  bool text = false;
  // The values an integer may hold; a text holds at most `max` bytes.
  long long min = 0, max = 1;
};

struct ProgressTable {
  std::string name;
  std::vector<ProgressColumn> columns;
  // Rows are matched by Id (content tables whose progress columns are carried) or the table is
  // the game's own and carried whole (no Id; its rows replace the other side's).
  bool byId = true;
  bool singleRow = false;  // only the row Id 1 (the settings row)
};

// The settings row's progress, in the order the refresh writes it back.
const std::vector<ProgressColumn>& SettingsProgressColumns();
// A level table's progress.
const std::vector<ProgressColumn>& LevelProgressColumns();
// Collection and sandbox items: found or not (the sandbox keeps the discovery's order).
const std::vector<ProgressColumn>& CollectedProgressColumns();
// Safes: the drawn code and whether it was opened.
const std::vector<ProgressColumn>& SafeProgressColumns();

// Every table of progress of this content, settings first, then each world's levels, the
// sandbox, the collection, the safes and the game's own tables (tried pairs, options).
std::vector<ProgressTable> ProgressTables(const std::vector<World>& worlds);
// Creates the game's own progress tables where the working copy has none yet.
bool EnsureOwnProgressTables(DbManager& db);
// The sandbox's memory of pairs tried ("a,b", the labels in byte order).
bool EnsureSandboxTriedTable(DbManager& db);
// True for a table of the content's data model (everything else is the game's own).
bool IsDataModelTable(const std::string& name, const std::vector<World>& worlds);

// "Update T Set A = ?, B = ? Where Id = ?" for the columns, the Id bound last.
std::string UpdateByIdStatement(const std::string& table, const std::vector<ProgressColumn>& columns);

}  // namespace game
