/*
 * Stores integer options by name in the table PlayerOptions. A read asks sqlite_master whether
 * that table exists before it selects the value, so reading creates nothing. A write runs the
 * create statement first and touches the row only if that succeeded.
 */
#include "game/database/PlayerOptions.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/database/DbManager.h"
#include "game/database/model/RecordColumns.h"

namespace game {
namespace {
// Both queries of ReadPlayerOption fill this row, which is why the table count is selected under
// the alias Value.
struct OptionRow {
  int Value = 0;
  static std::span<const RecordColumn<OptionRow>> Columns() {
    static constexpr std::array<RecordColumn<OptionRow>, 1> kColumns{{{"Value", &OptionRow::Value}}};
    return kColumns;
  }
};
}  // namespace

bool EnsurePlayerOptionsTable(DbManager& db) {
  return db.Execute(
      "CREATE TABLE IF NOT EXISTS PlayerOptions (Name TEXT PRIMARY KEY NOT NULL, Value INTEGER NOT NULL)");
}

int ReadPlayerOption(DbManager& db, std::string_view name, int fallback) {
  std::vector<OptionRow> rows;
  // No table yet is no error: no option was ever stored.
  if (!db.TryQuery("SELECT count(*) AS Value FROM sqlite_master WHERE type = 'table' AND name = 'PlayerOptions'",
                   rows) ||
      rows.empty() || rows.front().Value == 0)
    return fallback;
  if (!db.TryQuery("SELECT Value FROM PlayerOptions WHERE Name = ?", rows, {std::string(name)}) || rows.empty())
    return fallback;
  return rows.front().Value;
}

bool WritePlayerOption(DbManager& db, std::string_view name, int value) {
  // ON CONFLICT(Name) relies on Name being the primary key: storing 1 and then 0 under one name
  // leaves a single row holding 0.
  return EnsurePlayerOptionsTable(db) && db.Execute(
                                             "INSERT INTO PlayerOptions (Name, Value) VALUES (?, ?) "
                                             "ON CONFLICT(Name) DO UPDATE SET Value = excluded.Value",
                                             {std::string(name), value});
}

}  // namespace game
