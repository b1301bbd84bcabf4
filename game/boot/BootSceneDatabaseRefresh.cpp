// The refresh at start: the progress of the working copy carried into a fresh copy of the
// shipped database, and the collection brought in line with the finished levels.
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "game/boot/BootSceneDatabase.h"

namespace game {

namespace {

// From this content version on a working copy holds every progress table (the sandbox and
// the collection too); a newer one is carried as from this layout. Which worlds an older copy
// holds is each world's own `progressSince` in the world table.
constexpr int kFirstWithSandbox = 10;

struct SavedProgress {
  Settings settings;
  // The levels of every world the old copy holds, by level table.
  std::vector<std::pair<std::string, std::vector<Level>>> worlds;
  std::vector<StartIconsSandbox> sandbox;
  std::vector<Collection> collection;
  std::vector<Safe> safes;
};

// A row of sqlite_master (or of a column list), read to carry the game's own tables.
struct SchemaEntry {
  std::string name;
  std::string sql;
  static std::span<const RecordColumn<SchemaEntry>> Columns() {
    static constexpr std::array<RecordColumn<SchemaEntry>, 2> kColumns{{
        {"name", &SchemaEntry::name},
        {"sql", &SchemaEntry::sql},
    }};
    return kColumns;
  }
};

struct RowCount {
  int count = 0;
  static std::span<const RecordColumn<RowCount>> Columns() {
    static constexpr std::array<RecordColumn<RowCount>, 1> kColumns{{{"count", &RowCount::count}}};
    return kColumns;
  }
};

constexpr const char* kVersionQuery = "SELECT Version FROM Settings WHERE Id = 1;";

// Empty when the read fails or finds no row: that is no version, and certainly not 0.
std::optional<int> ReadVersion(DbManager& db) {
  std::vector<Settings> rows;
  if (!db.TryQuery(kVersionQuery, rows) || rows.empty()) return std::nullopt;
  return rows.front().Version;
}

// The rows of `table` as an older release left them; none when that release had no such table.
template <class T>
bool SaveTable(DbManager& db, const SchemaGaps& layout, const std::string& table, std::vector<T>& rows) {
  return !layout.HasTable(table) || db.TryQuery("select * FROM " + table, rows);
}

bool Save(DbManager& db, int version, const SchemaGaps& layout, const std::vector<World>& worlds,
          SavedProgress& saved) {
  std::vector<Settings> settings;
  if (!db.TryQuery("select * FROM Settings where Id = 1", settings) || settings.empty()) return false;
  saved.settings = settings.front();
  for (const World& world : worlds) {
    // A world's table in a copy older than its progress holds nothing of the player's.
    if (version < world.progressSince || !layout.HasTable(world.levelTable)) continue;
    saved.worlds.push_back({world.levelTable, {}});
    if (!db.TryQuery("select * FROM " + world.levelTable, saved.worlds.back().second)) return false;
  }
  if (version < kFirstWithSandbox) return true;
  return SaveTable(db, layout, "StartIconsSandbox", saved.sandbox) &&
         SaveTable(db, layout, "Collection", saved.collection);
}

// A column the old release did not have carries nothing: the saved rows take the fresh
// copy's value there (row by row, as they are written back).
template <class T>
bool TakeMissingColumnsFromFresh(DbManager& db, const SchemaGaps& layout, const std::string& table,
                                 const std::string& query, std::vector<T>& saved) {
  std::vector<const RecordColumn<T>*> missing;
  for (const RecordColumn<T>& column : T::Columns())
    if (layout.LacksColumn(table, column.name)) missing.push_back(&column);
  if (missing.empty() || saved.empty()) return true;
  std::vector<T> fresh;
  if (!db.TryQuery(query, fresh)) return false;
  for (size_t i = 0; i < saved.size() && i < fresh.size(); ++i) {
    for (const RecordColumn<T>* column : missing) {
      std::visit([&](auto field) { saved[i].*field = fresh[i].*field; }, column->field);
    }
  }
  return true;
}

bool TakeMissingColumnsFromFresh(DbManager& db, const SchemaGaps& layout, SavedProgress& saved) {
  std::vector<Settings> settings{saved.settings};
  if (!TakeMissingColumnsFromFresh(db, layout, "Settings", "select * FROM Settings where Id = 1", settings))
    return false;
  saved.settings = settings.front();
  for (auto& [table, rows] : saved.worlds) {
    if (!TakeMissingColumnsFromFresh(db, layout, table, "select * FROM " + table, rows)) return false;
  }
  return TakeMissingColumnsFromFresh(db, layout, "StartIconsSandbox", "select * FROM StartIconsSandbox",
                                     saved.sandbox) &&
         TakeMissingColumnsFromFresh(db, layout, "Collection", "select * FROM Collection",
                                     saved.collection) &&
         TakeMissingColumnsFromFresh(db, layout, "Safe", "select * FROM Safe", saved.safes);
}

// The statement has no WHERE: it sets the single settings row.
bool WriteBackSettings(DbManager& db, const Settings& s) {
  return db.Execute(
      "UPDATE Settings SET Rodo = ?, IsSound = ?, Lang = ?, Coins = ?, IsRated = ?, Day = ?, Date = ?",
      {s.Rodo, s.IsSound, s.Lang, s.Coins, s.IsRated, s.Day, s.Date});
}

// Saved row i goes to Id i + 1 of the fresh table, in one transaction.
bool WriteBackLevels(DbManager& db, const std::string& table, const std::vector<Level>& rows) {
  if (!db.BeginTransaction()) return false;
  const std::string sql = "Update " + table + " Set Mana = ?, IsDone = ? Where Id = ?";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!db.Execute(sql, {rows[i].Mana, rows[i].IsDone, static_cast<int>(i) + 1})) return false;
  }
  return db.Commit();
}

template <class T>
bool WriteBackCollected(DbManager& db, const std::string& table, const std::vector<T>& rows) {
  if (!db.BeginTransaction()) return false;
  const std::string sql = "Update " + table + " Set IsCollected = ? Where Id = ?";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!db.Execute(sql, {rows[i].IsCollected, static_cast<int>(i) + 1})) return false;
  }
  return db.Commit();
}

// Opened safes stay opened and drawn codes stay drawn, or an update would pay them again.
bool WriteBackSafes(DbManager& db, const std::vector<Safe>& rows) {
  if (!db.BeginTransaction()) return false;
  const std::string sql = "Update Safe Set Code = ?, Done = ? Where Id = ?";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!db.Execute(sql, {rows[i].Code, rows[i].Done, static_cast<int>(i) + 1})) return false;
  }
  return db.Commit();
}

// Writes the saved progress into the fresh copy (the open database); false at the first
// statement that fails. The lists an older copy did not hold are empty, so these
// transactions may commit nothing.
bool WriteBack(DbManager& db, const SavedProgress& saved) {
  if (!WriteBackSettings(db, saved.settings)) return false;
  for (const auto& [table, rows] : saved.worlds)
    if (!WriteBackLevels(db, table, rows)) return false;
  const std::optional<int> fresh = ReadVersion(db);
  if (!fresh) return false;
  if (*fresh < kFirstWithSandbox) return true;
  return WriteBackCollected(db, "StartIconsSandbox", saved.sandbox) &&
         WriteBackCollected(db, "Collection", saved.collection);
}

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

std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// One table of the old file (attached as "carried") into the fresh copy.
bool CarryTable(DbManager& db, const SchemaEntry& table) {
  const std::string name = Quoted(table.name);
  std::vector<SchemaEntry> fresh;
  if (!db.TryQuery("SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name = ?", fresh,
                   {table.name})) {
    return false;
  }
  if (fresh.empty()) {
    std::vector<SchemaEntry> indexes;
    if (!db.Execute(table.sql) ||
        !db.TryQuery("SELECT name, sql FROM carried.sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                     "sql IS NOT NULL",
                     indexes, {table.name})) {
      return false;
    }
    for (const SchemaEntry& index : indexes) {
      if (!db.Execute(index.sql)) return false;
    }
    return db.Execute("INSERT INTO main." + name + " SELECT * FROM carried." + name);
  }
  std::vector<RowCount> rows;
  if (!db.TryQuery("SELECT count(*) AS count FROM main." + name, rows)) return false;
  if (rows.empty() || rows.front().count > 0) return true;  // shipped with rows: that is content
  std::vector<SchemaEntry> columns;
  if (!db.TryQuery(
          "SELECT o.name FROM pragma_table_info(?, 'carried') AS o JOIN pragma_table_info(?, 'main') AS n "
          "ON o.name = n.name",
          columns, {table.name, table.name})) {
    return false;
  }
  if (columns.empty()) return true;
  std::string list;
  for (const SchemaEntry& column : columns) list += (list.empty() ? "" : ", ") + Quoted(column.name);
  return db.Execute("INSERT INTO main." + name + " (" + list + ") SELECT " + list + " FROM carried." + name);
}

// Tables outside the data model hold only what the game itself keeps (the shipped content
// defines every table it reads). One that the fresh copy lacks, or ships empty, is carried
// whole: created as it was (with its indexes) and filled with every old row. One that the
// new content ships with rows is content and keeps them.
bool CarryOwnTables(DbManager& db, const std::vector<World>& worlds) {
  if (!db.Execute("ATTACH DATABASE ? AS carried", {db.WorkingPath()})) return false;
  std::vector<SchemaEntry> tables;
  bool ok = db.TryQuery(
      "SELECT name, sql FROM carried.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
      tables);
  bool any = false;
  for (const SchemaEntry& table : tables) {
    if (!ok) break;
    if (IsDataModelTable(table.name, worlds)) continue;
    if (!any) ok = any = db.BeginTransaction();
    ok = ok && CarryTable(db, table);
  }
  if (ok && any) ok = db.Commit();
  const bool detached = db.Execute("DETACH DATABASE carried");
  return ok && detached;
}

}  // namespace

void BootSceneDatabase::UpdateDatabase() {
  const std::optional<int> version = ReadVersion(dbManager);
  if (!version) {
    engine::LogError("Database: the content version of the game data could not be read (" +
                     dbManager.LastFailure() + "); nothing is refreshed at this start");
    return;
  }
  if (*version > kFirstWithSandbox) {
    // A working copy that already has every progress table is refreshed only for newer
    // shipped content (an older one always is: its layout is not today's).
    const std::optional<int> shipped = dbManager.ShippedVersion();
    if (!shipped) {
      engine::LogError("Database: the content version of the shipped game data could not be read (" +
                       dbManager.LastFailure() + "); nothing is refreshed at this start");
      return;
    }
    if (*shipped <= *version) return;
  }

  SavedProgress saved;
  const char* step = "reading the progress";
  // An older release's file may lack tables and columns of today's layout.
  const SchemaGaps layout = dbManager.WorkingSchemaGaps();
  bool ok = Save(dbManager, *version, layout, Worlds(), saved) &&
            SaveTable(dbManager, layout, "Safe", saved.safes);
  if (ok) {
    step = "building a fresh copy of the shipped game data";
    ok = dbManager.OpenFreshCopy();
  }
  if (ok) {
    step = "writing the progress into the fresh copy";
    ok = TakeMissingColumnsFromFresh(dbManager, layout, saved) && WriteBack(dbManager, saved) &&
         WriteBackSafes(dbManager, saved.safes) && CarryOwnTables(dbManager, Worlds());
  }
  if (ok) {
    step = "putting the fresh copy in place";
    ok = dbManager.InstallFreshCopy();
  }
  if (!ok) {
    dbManager.DiscardFreshCopy();
    engine::LogError("Database: refreshing the game data of content version " + std::to_string(*version) +
                     " failed while " + step + " (" + dbManager.LastFailure() +
                     "); the game goes on with the game data as it was and tries again at the next start");
    return;
  }
  engine::LogInfo("Database: the game data of content version " + std::to_string(*version) +
                  " was refreshed from the shipped game data; progress carried over");
}

void BootSceneDatabase::UpdateCollection() {
  for (const World& world : Worlds()) {
    const std::string& levels = world.levelTable;
    const std::string& items = world.itemTable;
    std::vector<std::string> labels;
    for (const StartIcons& row :
         dbManager.Query<StartIcons>("Select Label from " + items + " Join " + levels + " on " + levels +
                                     ".IconId = " + items + ".Level where " + levels + ".IsDone = 1")) {
      labels.push_back(row.Label);
    }
    DBSetCollected(labels);
  }
}

}  // namespace game
