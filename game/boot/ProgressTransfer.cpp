/*
 * Moves the player's progress between the database and a snapshot that is stored as a progress
 * file. The list from ProgressTables drives reading, checking and writing alike. Export reads the
 * tables into a snapshot and serialises it; the check turns a file's bytes into a snapshot with
 * known tables, columns in the known order and values in range. ApplyProgress binds values by
 * position, so it must be given a snapshot that came out of the check.
 */
#include "game/boot/ProgressTransfer.h"

#include <set>

#include "game/boot/BootSceneDatabase.h"
#include "game/database/ProgressTables.h"

namespace game {
namespace {

// The highest Id accepted from a file for a table with many rows.
constexpr int kMaxRowId = 1'000'000;

// Id comes first when the table has one, then the columns in their listed order. ReadTable's cell
// index and the INSERT in ApplyProgress both count on this order.
std::string ColumnList(const ProgressTable& table) {
  std::string list = table.byId ? "Id" : "";
  for (const ProgressColumn& column : table.columns)
    list += (list.empty() ? "" : ", ") + std::string(column.name);
  return list;
}

bool HasTable(DbManager& db, const std::string& name) {
  bool found = false;
  // The query is the left operand, so `found` is already set when it is read.
  return db.ForEachRow("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name},
                       [&](const DbRow&) { found = true; }) &&
         found;
}

bool ReadTable(DbManager& db, const ProgressTable& table, ProgressRows& out) {
  out.table = table.name;
  if (table.byId) out.columns.push_back("Id");
  for (const ProgressColumn& column : table.columns) out.columns.emplace_back(column.name);
  if (!table.byId && !HasTable(db, table.name)) return true;  // the game has not needed it yet
  std::string sql = "SELECT " + ColumnList(table) + " FROM " + table.name;
  // The singleRow test comes first and wins over byId. ORDER BY 1 sorts by the first selected
  // column, the one Arrange treats as the key.
  sql += table.singleRow ? " WHERE Id = 1" : table.byId ? " ORDER BY Id" : " ORDER BY 1";
  return db.ForEachRow(sql, {}, [&](const DbRow& row) {
    std::vector<DbValue>& values = out.rows.emplace_back();
    int c = 0;
    if (table.byId) values.emplace_back(row.Int(c++));
    for (const ProgressColumn& column : table.columns) {
      if (column.text)
        values.emplace_back(row.Text(c++));
      else
        values.emplace_back(row.Int(c++));
    }
  });
}

// For text the limits apply to the length in bytes, for numbers to the value; both ends are
// included. A value of the wrong type fails too, which IntAt later relies on.
bool InRange(const DbValue& value, const ProgressColumn& column) {
  if (column.text) {
    const auto* text = std::get_if<std::string>(&value.value);
    return text && static_cast<long long>(text->size()) >= column.min &&
           static_cast<long long>(text->size()) <= column.max;
  }
  const auto* number = std::get_if<int64_t>(&value.value);
  return number && *number >= column.min && *number <= column.max;
}

// The file's rows in the known table's column order; an error text when they do not fit it.
std::string Arrange(const ProgressTable& known, const ProgressRows& file, ProgressRows& out) {
  // Lets a file list its columns in any order: known columns A, B against file columns B, A give
  // {1, 0}.
  std::vector<int> source;  // known column -> file column
  std::vector<ProgressColumn> columns = known.columns;
  // Id is not among the table's listed columns, so it is added here with its own range; a
  // single-row table accepts only Id 1.
  if (known.byId) columns.insert(columns.begin(), {"Id", false, 1, known.singleRow ? 1 : kMaxRowId});
  // With equal counts and each known column found below, the file has no room for an extra column.
  if (file.columns.size() != columns.size()) return "columns of " + known.name + " do not match";
  for (const ProgressColumn& column : columns) {
    int found = -1;
    for (size_t i = 0; i < file.columns.size(); ++i)
      if (file.columns[i] == column.name) found = static_cast<int>(i);
    if (found < 0) return "column " + std::string(column.name) + " of " + known.name + " is missing";
    source.push_back(found);
  }
  out.table = known.name;
  for (const ProgressColumn& column : columns) out.columns.emplace_back(column.name);
  std::set<std::string> keys;
  for (const std::vector<DbValue>& row : file.rows) {
    std::vector<DbValue>& arranged = out.rows.emplace_back();
    for (size_t c = 0; c < columns.size(); ++c) {
      const DbValue& value = row[static_cast<size_t>(source[c])];
      if (!InRange(value, columns[c]))
        return "a value of " + known.name + "." + std::string(columns[c].name) + " is out of range";
      arranged.push_back(value);
    }
    // The first column is the key: Id, or the first listed column in a table without one.
    const DbValue& key = arranged.front();
    const std::string keyText = std::holds_alternative<int64_t>(key.value)
                                    ? std::to_string(std::get<int64_t>(key.value))
                                    : std::get<std::string>(key.value);
    if (!keys.insert(keyText).second) return known.name + " holds a row twice";
  }
  return "";
}

// A missing table, row or column reads as 0. The named column must hold a number, since std::get
// throws on text.
int IntAt(const ProgressRows* rows, size_t row, std::string_view column) {
  if (!rows || row >= rows->rows.size()) return 0;
  for (size_t c = 0; c < rows->columns.size(); ++c)
    if (rows->columns[c] == column) return static_cast<int>(std::get<int64_t>(rows->rows[row][c].value));
  return 0;
}

int CountWhere(const ProgressRows* rows, std::string_view column, bool (*holds)(int)) {
  int count = 0;
  for (size_t r = 0; rows && r < rows->rows.size(); ++r) count += holds(IntAt(rows, r, column)) ? 1 : 0;
  return count;
}

// Levels are added up over one level table per world. IsDone and Done count only when exactly 1,
// while IsCollected counts for any value above 0.
ProgressSummary Summarise(const ProgressSnapshot& snapshot, const std::vector<World>& worlds) {
  auto one = [](int v) { return v == 1; };
  auto positive = [](int v) { return v > 0; };
  ProgressSummary summary;
  const ProgressRows* settings = snapshot.Find("Settings");
  summary.coins = IntAt(settings, 0, "Coins");
  summary.streakDay = IntAt(settings, 0, "Day");
  for (const World& world : worlds) summary.levelsDone += CountWhere(snapshot.Find(world.levelTable), "IsDone", one);
  summary.collected = CountWhere(snapshot.Find("Collection"), "IsCollected", positive);
  summary.discoveries = CountWhere(snapshot.Find("StartIconsSandbox"), "IsCollected", positive);
  summary.safesOpened = CountWhere(snapshot.Find("Safe"), "Done", one);
  return summary;
}

}  // namespace

std::optional<std::string> ExportProgress(BootSceneDatabase& db) {
  // Writes still waiting for another program's lock are not in the file yet: a file saved
  // now would lack them.
  if (db.dbManager.PendingWrites() > 0) return std::nullopt;
  ProgressSnapshot snapshot;
  snapshot.contentVersion = db.DBGetVersion();
  for (const ProgressTable& table : ProgressTables(db.Worlds())) {
    if (!ReadTable(db.dbManager, table, snapshot.tables.emplace_back())) return std::nullopt;
  }
  return WriteProgressFile(snapshot);
}

CheckedProgress CheckProgressFile(const BootSceneDatabase& db, std::string_view bytes) {
  ProgressFileRead read = ReadProgressFile(bytes);
  if (!read.snapshot) return {std::nullopt, read.problem, read.detail, {}};
  const std::vector<ProgressTable> known = ProgressTables(db.Worlds());
  ProgressSnapshot checked;
  checked.contentVersion = read.snapshot->contentVersion;
  for (const ProgressRows& file : read.snapshot->tables) {
    const ProgressTable* table = nullptr;
    for (const ProgressTable& k : known)
      if (k.name == file.table) table = &k;
    // The format was readable, so a table this game does not know is reported as coming from a
    // newer version, not as damage.
    if (!table) return {std::nullopt, ProgressFileProblem::Newer, "unknown table " + file.table, {}};
    // Must run before the emplace_back below, or Find could meet the table's own new entry.
    if (checked.Find(table->name)) return {std::nullopt, ProgressFileProblem::Damaged, file.table + " twice", {}};
    if (std::string error = Arrange(*table, file, checked.tables.emplace_back()); !error.empty())
      return {std::nullopt, ProgressFileProblem::Damaged, error, {}};
  }
  // Settings is the one table a file must contain, with exactly one row. Other tables may be
  // absent and then count as 0 in the summary.
  if (!checked.Find("Settings") || checked.Find("Settings")->rows.size() != 1)
    return {std::nullopt, ProgressFileProblem::Damaged, "no settings row", {}};
  // Taken before `checked` is moved into the result.
  ProgressSummary summary = Summarise(checked, db.Worlds());
  return {std::move(checked), ProgressFileProblem::None, "", summary};
}

bool ApplyProgress(BootSceneDatabase& db, const ProgressSnapshot& snapshot) {
  const std::vector<ProgressTable> known = ProgressTables(db.Worlds());
  if (!EnsureOwnProgressTables(db.dbManager)) return false;
  // One transaction covers all tables, so a load is not left with some tables new and others old.
  return db.InOneTransaction([&] {
    for (const ProgressTable& table : known) {
      const ProgressRows* rows = snapshot.Find(table.name);
      // A table the file lacks keeps its present rows.
      if (!rows) continue;
      // The statement is built from this game's own table and column names, never the file's.
      if (table.byId) {
        const std::string sql = UpdateByIdStatement(table.name, table.columns);
        for (const std::vector<DbValue>& row : rows->rows) {
          // Arranged rows start with Id, but the statement takes it last: {7, 1, 40} is bound as
          // {1, 40, 7}.
          std::vector<DbValue> values(row.begin() + 1, row.end());
          values.push_back(row.front());
          db.dbManager.Execute(sql, values);
        }
        continue;
      }
      // Tables without an Id are replaced whole, so rows that the file does not have disappear.
      db.dbManager.Execute("DELETE FROM " + table.name);
      std::string marks;
      // Three columns give "?, ?, ?".
      for (size_t i = 0; i < table.columns.size(); ++i) marks += i ? ", ?" : "?";
      const std::string sql = "INSERT INTO " + table.name + " (" + ColumnList(table) + ") VALUES (" + marks + ")";
      // The row binds as it is, because Arrange left its values in ColumnList's order.
      for (const std::vector<DbValue>& row : rows->rows) db.dbManager.Execute(sql, row);
    }
  });
}

}  // namespace game
