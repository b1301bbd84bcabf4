/*
 * Compares the tables and columns the game's records read with those the open database has, and
 * collects the differences in a SchemaGaps. GameTables builds the expected list from the worlds
 * and the record types; FindSchemaGaps asks SQLite for the columns of each entry. The other
 * methods only look at the collected result and do not query again. If a query fails, listingError
 * is set and the gaps are incomplete, so check it first.
 */
#include "game/database/SchemaCheck.h"

#include <sqlite3.h>

#include <span>
#include <string_view>
#include <vector>

#include "game/database/model/Collection.h"
#include "game/database/model/Connections.h"
#include "game/database/model/ConnectionsSandbox.h"
#include "game/database/model/Dictionary.h"
#include "game/database/model/Level.h"
#include "game/database/model/Safe.h"
#include "game/database/model/Settings.h"
#include "game/database/model/StartIcons.h"
#include "game/database/model/StartIconsSandbox.h"

namespace game {

namespace {

// Views only: a world's table name points into the caller's World, so the worlds must outlive the
// list.
struct TableColumns {
  std::string_view table;
  std::vector<std::string_view> columns;
};

template <class T>
std::vector<std::string_view> ColumnsOf(std::initializer_list<std::string_view> extra = {}) {
  std::vector<std::string_view> names;
  for (const auto& column : T::Columns()) names.push_back(column.name);
  names.insert(names.end(), extra);
  return names;
}

std::vector<TableColumns> GameTables(const std::vector<World>& worlds) {
  std::vector<TableColumns> all;
  for (const World& world : worlds) {
    all.push_back({world.levelTable, ColumnsOf<Level>()});
    all.push_back({world.itemTable, ColumnsOf<StartIcons>()});
    all.push_back({world.recipeTable, ColumnsOf<Connections>()});
  }
  // These tables do not depend on the worlds, so they are built once and copied into each result.
  static const std::vector<TableColumns> shared = [] {
    std::vector<TableColumns> all;
    all.push_back({"ConnectionsSandbox", ColumnsOf<ConnectionsSandbox>()});
    // The Polish sort key is read only inside SQL ordering, so no record carries it.
    all.push_back({"StartIconsSandbox", ColumnsOf<StartIconsSandbox>({"Label_pl_sort"})});
    all.push_back({"Collection", ColumnsOf<Collection>()});
    all.push_back({"Safe", ColumnsOf<Safe>()});
    all.push_back({"Dictionary", ColumnsOf<Dictionary>()});
    all.push_back({"Settings", ColumnsOf<Settings>()});
    return all;
  }();
  all.insert(all.end(), shared.begin(), shared.end());
  return all;
}

}  // namespace

// Answers from the recorded gaps alone, so a table that was not checked counts as present.
bool SchemaGaps::HasTable(std::string_view table) const {
  for (const std::string& name : missingTables)
    if (ColumnNameMatches(name, table)) return false;
  return true;
}

// False for a column of a table that is missing altogether, since only the table is recorded then;
// ask HasTable as well.
bool SchemaGaps::LacksColumn(std::string_view table, std::string_view column) const {
  for (const auto& [t, c] : missingColumns)
    if (ColumnNameMatches(t, table) && ColumnNameMatches(c, column)) return true;
  return false;
}

// Names just the first gap, a failed query before a missing table before a missing column; an
// empty result means none was recorded.
std::string SchemaGaps::Describe() const {
  if (!listingError.empty()) return "the tables cannot be listed: " + listingError;
  if (!missingTables.empty()) return "no table " + missingTables.front();
  if (!missingColumns.empty())
    return "table " + missingColumns.front().first + " has no column " + missingColumns.front().second;
  return "";
}

SchemaGaps FindSchemaGaps(sqlite3* db, const std::vector<World>& worlds) {
  SchemaGaps gaps;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &stmt, nullptr) != SQLITE_OK) {
    gaps.listingError = sqlite3_errmsg(db);
    return gaps;
  }
  for (const TableColumns& table : GameTables(worlds)) {
    // SQLITE_STATIC makes SQLite use the bytes without copying them, and the length is passed
    // because a view need not end in a zero byte.
    sqlite3_bind_text(stmt, 1, table.table.data(), static_cast<int>(table.table.size()), SQLITE_STATIC);
    std::vector<std::string> present;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const auto* name = sqlite3_column_text(stmt, 0);
      present.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
    }
    // A statement must be reset before it can be bound again for the next table; rc still holds
    // the result of the last step.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
      gaps.listingError = sqlite3_errmsg(db);
      // Leaves the loop instead of returning, so the statement is still finalized.
      break;
    }
    if (present.empty()) {
      gaps.missingTables.emplace_back(table.table);
      continue;
    }
    // Only expected columns are looked for; extra ones in the database are no gap.
    for (std::string_view column : table.columns) {
      bool found = false;
      for (const std::string& name : present) found = found || ColumnNameMatches(name, column);
      if (!found) gaps.missingColumns.emplace_back(table.table, column);
    }
  }
  sqlite3_finalize(stmt);
  return gaps;
}

}  // namespace game
