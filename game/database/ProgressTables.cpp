/*
 * Holds the fixed column lists with their allowed values and combines them with the worlds' level
 * tables into one list of progress tables. The column lists are static, so the returned references
 * stay valid, and their order is also the order in which UpdateByIdStatement expects its values.
 * SandboxTried and PlayerOptions are created on demand; IsDataModelTable does not count them as
 * content.
 */
#include "game/database/ProgressTables.h"

#include "game/database/DbManager.h"
#include "game/database/PlayerOptions.h"
#include "game/database/model/RecordColumns.h"

namespace game {
namespace {
constexpr long long kMaxCount = 1'000'000'000;  // coins, mana, a discovery's order
constexpr long long kMaxText = 256;
}  // namespace

const std::vector<ProgressColumn>& SettingsProgressColumns() {
  static const std::vector<ProgressColumn> columns{
      {"Rodo", false, 0, 1},       {"IsSound", false, 0, 1}, {"Lang", true, 0, 16},
      {"Coins", false, 0, kMaxCount}, {"IsRated", false, 0, 1}, {"Day", false, 0, 4},
      {"Date", true, 0, 64},
  };
  return columns;
}

const std::vector<ProgressColumn>& LevelProgressColumns() {
  static const std::vector<ProgressColumn> columns{{"Mana", false, 0, kMaxCount}, {"IsDone", false, 0, 1}};
  return columns;
}

const std::vector<ProgressColumn>& CollectedProgressColumns() {
  // The upper bound is not 1, as for a plain flag, because the sandbox keeps a discovery's order
  // here.
  static const std::vector<ProgressColumn> columns{{"IsCollected", false, 0, kMaxCount}};
  return columns;
}

const std::vector<ProgressColumn>& SafeProgressColumns() {
  static const std::vector<ProgressColumn> columns{{"Code", false, 0, 9999}, {"Done", false, 0, 1}};
  return columns;
}

// Six fixed tables plus one per world, so three worlds give nine entries. The last two are marked
// as not matched by Id.
std::vector<ProgressTable> ProgressTables(const std::vector<World>& worlds) {
  std::vector<ProgressTable> tables{{"Settings", SettingsProgressColumns(), true, true}};
  for (const World& world : worlds) tables.push_back({world.levelTable, LevelProgressColumns()});
  tables.push_back({"StartIconsSandbox", CollectedProgressColumns()});
  tables.push_back({"Collection", CollectedProgressColumns()});
  tables.push_back({"Safe", SafeProgressColumns()});
  tables.push_back({"SandboxTried", {{"Pair", true, 1, kMaxText}}, false});
  tables.push_back({"PlayerOptions", {{"Name", true, 1, 64}, {"Value", false, -kMaxCount, kMaxCount}}, false});
  return tables;
}

bool EnsureSandboxTriedTable(DbManager& db) {
  return db.Execute("CREATE TABLE IF NOT EXISTS SandboxTried (Pair TEXT PRIMARY KEY NOT NULL)");
}

bool EnsureOwnProgressTables(DbManager& db) { return EnsureSandboxTriedTable(db) && EnsurePlayerOptionsTable(db); }

// Covers content tables without progress as well, such as a world's recipes or Dictionary, so it
// is wider than ProgressTables.
bool IsDataModelTable(const std::string& name, const std::vector<World>& worlds) {
  for (const World& world : worlds) {
    for (const std::string* table : {&world.levelTable, &world.recipeTable, &world.itemTable}) {
      if (ColumnNameMatches(name, *table)) return true;
    }
  }
  for (const char* table :
       {"ConnectionsSandbox", "StartIconsSandbox", "Collection", "Safe", "Dictionary", "Settings"}) {
    if (ColumnNameMatches(name, table)) return true;
  }
  return false;
}

// Names are spliced in unquoted and must be plain identifiers; an empty column list would give
// invalid SQL. For Safe the values are bound as Code, Done, Id.
std::string UpdateByIdStatement(const std::string& table, const std::vector<ProgressColumn>& columns) {
  std::string sql = "Update " + table + " Set ";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + std::string(columns[i].name) + " = ?";
  return sql + " Where Id = ?";
}

}  // namespace game
