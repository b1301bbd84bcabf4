/*
 * Builds the game database in a temporary file and renames it over the target only when all of it
 * was written, then does the same for the world table beside it. WriteDatabase creates the schema
 * and the rows in one transaction; WriteRows walks the content and passes cells to Writer, which
 * keeps the last SQLite message for the caller. The tables are filled by column position, so the
 * schema text and the cell lists must change together. The row code looks labels up and converts
 * numbers without reporting mistakes itself, so the content has to be validated first.
 */
#include "tools/content/DbWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "game/database/ContentPaths.h"
#include "game/database/model/PolishSort.h"
#include "tools/content/ContentDerived.h"
#include "tools/content/ReleaseOrder.h"

namespace content {

const char* const kSchema = R"SQL(
CREATE TABLE ConnectionsSandbox (Id INTEGER PRIMARY KEY, Connection TEXT, Result TEXT);
CREATE TABLE StartIconsSandbox (Id INTEGER PRIMARY KEY, Label TEXT, Label_en TEXT, Label_pl TEXT, Label_pl_sort TEXT, IsCollected INTEGER);
CREATE TABLE Collection (Id INTEGER PRIMARY KEY, Label TEXT, Label_en TEXT, Label_pl TEXT, IsCollected INTEGER);
CREATE TABLE Safe (Id INTEGER PRIMARY KEY, Code INTEGER, Done INTEGER, WorldId INTEGER, Level INTEGER);
CREATE TABLE Dictionary (Id INTEGER PRIMARY KEY, Item TEXT, Desc TEXT, Lang TEXT, Level INTEGER);
CREATE TABLE Settings (Id INTEGER PRIMARY KEY, Rodo INTEGER, Version INTEGER, IsSound INTEGER, Lang TEXT, Coins INTEGER, IsRated INTEGER, Day INTEGER, Date TEXT);
-- Every start marks collected items one label at a time; without it each marking scans the table.
CREATE INDEX CollectionLabel ON Collection (Label);
-- The sandbox's hint and recipe book join recipes to items by Result, and a found hint reads
-- its row by Connection; without these SQLite builds an index for each call or scans.
CREATE INDEX ConnectionsSandboxResult ON ConnectionsSandbox (Result);
CREATE INDEX ConnectionsSandboxConnection ON ConnectionsSandbox (Connection);
)SQL";

namespace {

// The three tables of a world.
std::string WorldSchema(const game::World& world) {
  // Table names are joined into the SQL as they stand, since SQLite cannot bind a name as a
  // parameter; they have to be valid identifiers and differ between worlds.
  return "CREATE TABLE " + world.levelTable +
         " (Id INTEGER PRIMARY KEY, IconId INTEGER, IsDone INTEGER, Moves INTEGER, Mana INTEGER);\n"
         "CREATE TABLE " + world.itemTable +
         " (Id INTEGER PRIMARY KEY, Label TEXT, Label_en TEXT, Label_pl TEXT, Level INTEGER, IsStart INTEGER);\n"
         "CREATE TABLE " + world.recipeTable +
         " (Id INTEGER PRIMARY KEY, Connection TEXT, Result TEXT, Level INTEGER);\n";
}

using Cell = std::variant<int, std::string>;

// Thin layer over an open connection that it does not own: WriteDatabase opens and closes it. A
// false result leaves the reason in Error().
class Writer {
 public:
  explicit Writer(sqlite3* db) : db_(db) {}

  bool Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : "sqlite error";
    // The message was allocated by SQLite and has to go back through its own free function; null
    // is accepted there.
    sqlite3_free(message);
    return false;
  }

  bool Insert(const std::string& table, const std::vector<Cell>& cells) {
    // There is no column list, so the cells must match the table's columns in number and order.
    // Three cells give "VALUES (?,?,?)".
    std::string sql = "INSERT INTO " + table + " VALUES (";
    for (size_t i = 0; i < cells.size(); ++i) sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      // SQLite numbers its parameters from 1, the vector from 0.
      const int index = static_cast<int>(i) + 1;
      if (const int* number = std::get_if<int>(&cells[i])) {
        sqlite3_bind_int(stmt, index, *number);
      } else {
        const auto& text = std::get<std::string>(cells[i]);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, and -1 makes it read up to
        // the terminating null.
        sqlite3_bind_text(stmt, index, text.c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    // An INSERT returns no rows, so success is SQLITE_DONE and not SQLITE_OK. The message is read
    // before finalize, while it still belongs to this step.
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) error_ = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return ok;
  }

  const std::string& Error() const { return error_; }

 private:
  sqlite3* db_;
  std::string error_;
};

int ToInt(const std::string& text) { return std::stoi(text); }

bool WriteRows(Writer& out, const Content& content) {
  std::map<std::string, const ItemDef*> catalogue;
  // Stores pointers into content.items, which must not change during the write. For a label listed
  // twice, emplace keeps the first entry.
  for (const auto& item : content.items) catalogue.emplace(item.label, &item);
  std::map<std::string, int> firstSet;  // label -> item-set key of its first level

  for (const game::World& tables : content.worldTable) {
    const int w = tables.index;
    const WorldDef* world = FindWorld(content, w);
    // A world without a level source keeps its tables, created with the schema, but they stay
    // empty.
    if (!world) continue;
    // Item and recipe ids start again at 1 for each world and run on through its levels.
    int itemId = 0, recipeId = 0;
    for (const auto& level : world->levels) {
      const LevelDef* owner = SetOwner(*world, level);
      // Levels that share a set share its key: in world 2, level 7 reusing level 3 gets 2 * 100 +
      // 3 = 203, the key under which level 3 writes its items.
      const int key = SetKey(w, owner ? owner->id : level.id);
      if (!out.Insert(tables.levelTable, {level.id, key, 0, 0, 1})) return false;
      // The owner writes the items and recipes in its own turn; writing them here too would double
      // every row under that key.
      if (level.reuses != 0) continue;
      for (const auto& item : level.items) {
        const ItemDef& def = *catalogue.at(item.label);
        // emplace does nothing for a label already present, so the key of the first level in world
        // table order stays.
        firstSet.emplace(item.label, key);
        if (!out.Insert(tables.itemTable, {++itemId, def.label, def.en, def.pl, key, item.start ? 1 : 0})) {
          return false;
        }
      }
      for (const auto& recipe : level.recipes) {
        std::string text;
        // Keeps the ingredients in their written order, unlike IngredientKey, which sorts them.
        for (const auto& label : recipe.ingredients) text += (text.empty() ? "" : ",") + label;
        if (!out.Insert(tables.recipeTable, {++recipeId, text, recipe.result, key})) return false;
      }
    }
  }

  int id = 0;
  const std::vector<std::string> sandboxLabels = SandboxLabels(content.sandbox);
  for (const auto& recipe : content.sandbox.recipes) {
    // Takes the ingredients by index, so a sandbox recipe must have two.
    if (!out.Insert("ConnectionsSandbox",
                    {++id, recipe.ingredients[0] + "," + recipe.ingredients[1], recipe.result})) {
      return false;
    }
  }
  // Rows the refresh writes back by position stay where the last release had them; a
  // retired row keeps its label but no name, so no list shows it.
  id = 0;
  const std::set<std::string> start(content.sandbox.start.begin(), content.sandbox.start.end());
  for (const PlacedLabel& row : PlaceAfterRelease(content.released, "StartIconsSandbox", sandboxLabels)) {
    // The id also advances for retired rows, which is what holds the later rows at their
    // positions. The cells are prepared as for a retired row and replaced below if the item is
    // still in use.
    std::vector<Cell> cells{++id, row.label, "", "", "", 0};
    if (!row.retired) {
      const ItemDef& def = *catalogue.at(row.label);
      cells = {id, def.label, def.en, def.pl, game::PolishSortKey(def.pl), start.count(row.label) ? 1 : 0};
    }
    if (!out.Insert("StartIconsSandbox", cells)) return false;
  }
  id = 0;
  for (const PlacedLabel& row :
       PlaceAfterRelease(content.released, "Collection", CollectionLabels(content))) {
    std::vector<Cell> cells{++id, row.label, "", "", 0};
    if (!row.retired) {
      const ItemDef& def = *catalogue.at(row.label);
      cells = {id, def.label, def.en, def.pl, 0};
    }
    if (!out.Insert("Collection", cells)) return false;
  }
  for (const auto& row : content.safes) {
    // The source has Id, WorldId, Level, Code, Done but the table has Id, Code, Done, WorldId,
    // Level, hence the index order 0, 3, 4, 1, 2.
    if (!out.Insert("Safe", {ToInt(row.cells[0]), ToInt(row.cells[3]), ToInt(row.cells[4]),
                             ToInt(row.cells[1]), ToInt(row.cells[2])})) {
      return false;
    }
  }
  // Only the first settings row is written, and there has to be one.
  const auto& s = content.settings.front().cells;
  if (!out.Insert("Settings", {ToInt(s[0]), ToInt(s[1]), ToInt(s[2]), ToInt(s[3]), s[4], ToInt(s[5]),
                               ToInt(s[6]), ToInt(s[7]), s[8]})) {
    return false;
  }
  // Descriptions of every item in a level or the sandbox; Level is the item-set key of the
  // first level that uses it (0 for sandbox-only items).
  id = 0;
  for (const auto& description : content.descriptions) {
    const bool inLevel = firstSet.count(description.label) != 0;
    bool inSandbox = false;
    for (const auto& label : sandboxLabels) inSandbox = inSandbox || label == description.label;
    if (!inLevel && !inSandbox) continue;
    const ItemDef& def = *catalogue.at(description.label);
    const int level = inLevel ? firstSet.at(description.label) : 0;
    // Each description becomes two rows with consecutive ids, English first. Item holds the name
    // in that language, not the label.
    if (!out.Insert("Dictionary", {++id, def.en, description.en, "en", level}) ||
        !out.Insert("Dictionary", {++id, def.pl, description.pl, "pl", level})) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool WriteDatabase(const Content& content, const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp";
  // A temporary file left by an interrupted run would already contain the tables and make CREATE
  // TABLE fail.
  fs::remove(temp, ec);

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it carries the message and still
    // has to be closed, after the message is copied.
    error = db ? sqlite3_errmsg(db) : "cannot create " + temp;
    sqlite3_close(db);
    return false;
  }
  Writer out(db);
  std::string schema = kSchema;
  for (const game::World& world : content.worldTable) schema += WorldSchema(world);
  // The chain stops at the first failure. Nothing rolls back explicitly: closing the connection
  // drops the open transaction, and the temporary file is deleted.
  const bool ok = out.Exec("BEGIN") && out.Exec(schema.c_str()) && WriteRows(out, content) && out.Exec("COMMIT");
  if (!ok) error = out.Error();
  // Closed before the rename, so that SQLite no longer holds the file when it moves.
  sqlite3_close(db);
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return WriteWorldTable(content, WorldTableBeside(path), error);
}

std::string WorldTableBeside(const std::string& databasePath) {
  return (std::filesystem::path(databasePath).parent_path() / game::kWorldTableFile).string();
}

bool WriteWorldTable(const Content& content, const std::string& path, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    // The inner block closes the stream before the rename. The flush is tested because a full disk
    // may only show once buffered text is written out.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content.worldTableText;
    if (!out.flush()) error = "cannot write " + temp;
  }
  std::error_code ec;
  // The error text doubles as the success flag, so it must be empty when the function is called.
  if (error.empty()) std::filesystem::rename(temp, path, ec);
  if (ec) error = "cannot replace " + path + ": " + ec.message();
  if (!error.empty()) std::filesystem::remove(temp, ec);
  return error.empty();
}

}  // namespace content
