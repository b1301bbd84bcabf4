/*
 * Turns the game's questions about levels, recipes, settings, safes and the sandbox into SQL, run
 * through the shared dbManager and returned as plain structs. Numbers are written into the
 * statements and text values are bound to placeholders, while table and column names come from the
 * world list or a column lookup. Per-world queries follow the current world unless they take one
 * as an argument. Settings are read and written in the single row with Id 1. OpenDatabase has to
 * succeed before the other calls are of use.
 */
#include "game/boot/BootSceneDatabase.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "game/database/ItemNames.h"
#include "game/database/model/RecipeText.h"

namespace game {

namespace {

// A table of world `w` (`table` picks which of its three).
std::string TableOf(const std::vector<World>& worlds, std::string World::*table, int w) {
  // With three worlds, 0 to 2 pass and 3 is logged. The empty name returned then avoids reading
  // outside the list, but a statement built on it names no table.
  if (w < 0 || w >= static_cast<int>(worlds.size())) {
    engine::LogErrorOnce("no-world-table", "Database: a table of world " + std::to_string(w) +
                                               " was asked for; the worlds are 0 to " +
                                               std::to_string(static_cast<int>(worlds.size()) - 1));
    return {};
  }
  // The member pointer selects the level, recipe or item table, so the three getters share one
  // range check.
  return worlds[static_cast<size_t>(w)].*table;
}

// Name columns that may be spliced into a statement; nothing else is trusted there.
bool IsNameColumn(const std::string& column) {
  // A placeholder can stand for a value but not for a column, so the name must be spliced in and
  // is checked against the known names first.
  if (IsNameColumnName(column)) return true;
  engine::LogError("Database: \"" + column + "\" is not a name column of Collection");
  return false;
}

}  // namespace

// Without a matching row the caller gets a default-constructed T, which looks the same as a stored
// row holding those defaults. Queries that must tell the two apart use Query and test for empty,
// as DBGetCurrentLevel does.
template <class T>
T BootSceneDatabase::FirstRow(const std::string& sql) {
  auto rows = dbManager.Query<T>(sql);
  return rows.empty() ? T{} : rows.front();
}

bool BootSceneDatabase::OpenDatabase(const std::string& shippedPath, const std::string& workingPath) {
  // Initialise takes no paths, so they have to be set first. A false result sends the boot to its
  // error screen instead of the menu.
  dbManager.SetPaths(shippedPath, workingPath);
  return dbManager.Initialise(false);
}

// The name is looked up on every call, so a change of the current world takes effect with the next
// query.
std::string BootSceneDatabase::GetTableLevel() const { return TableOf(Worlds(), &World::levelTable, world); }
std::string BootSceneDatabase::GetTableConnection() const {
  return TableOf(Worlds(), &World::recipeTable, world);
}
std::string BootSceneDatabase::GetTableStartIcons() const {
  return TableOf(Worlds(), &World::itemTable, world);
}

// ---- level table of the current world ----

std::vector<Level> BootSceneDatabase::DBGetLevel() {
  return dbManager.Query<Level>("select Id from " + GetTableLevel());
}

int BootSceneDatabase::DBGetLevelsCount() {
  // The alias puts the count into the Id field of the row struct, so no separate type is needed
  // for it.
  return FirstRow<Level>("SELECT count(id) as Id FROM " + GetTableLevel()).Id;
}

int BootSceneDatabase::DBGetCurrentLevel() {
  auto rows = dbManager.Query<Level>("SELECT Id FROM " + GetTableLevel() +
                                     " WHERE isDone = 0 ORDER BY Id ASC LIMIT 1");
  // When no level is open the result is one past the number of levels: 41 for 40 finished levels,
  // and 1 for an empty table. Callers must therefore not assume that the returned level exists.
  if (rows.empty()) return static_cast<int>(DBGetLevel().size()) + 1;
  return rows.front().Id;
}

bool BootSceneDatabase::DBIsLevelDone(int id) {
  return FirstRow<Level>("select IsDone from " + GetTableLevel() + " Where Id = " + std::to_string(id))
             .IsDone == 1;
}

void BootSceneDatabase::DBSetLevelDone(int id, int moves) {
  // Finishing a level again overwrites Moves with the latest count, whether it is lower or higher
  // than the stored one.
  dbManager.Execute("UPDATE " + GetTableLevel() + " SET IsDone = 1, Moves = " + std::to_string(moves) +
                    " WHERE Id = " + std::to_string(id) + ";");
}

int BootSceneDatabase::DBGetIconLevel(int level) {
  return FirstRow<Level>("SELECT IconId FROM " + GetTableLevel() + " WHERE Id =" + std::to_string(level))
      .IconId;
}

int BootSceneDatabase::DBGetMana(int level) {
  return FirstRow<Level>("SELECT Mana FROM " + GetTableLevel() + " WHERE Id =" + std::to_string(level)).Mana;
}

void BootSceneDatabase::DBSetMana(int mana, int level) {
  dbManager.Execute("UPDATE " + GetTableLevel() + " SET Mana =  " + std::to_string(mana) +
                    "  WHERE id =" + std::to_string(level));
}

std::vector<int> BootSceneDatabase::DBGetCompletedLevels() {
  std::vector<int> keys;
  for (const Level& row :
       dbManager.Query<Level>("select IconId from " + GetTableLevel() + " Where IsDone = 1;")) {
    // These are the icon ids of the finished levels, not their level ids.
    keys.push_back(row.IconId);
  }
  return keys;
}

// ---- level tables of an explicit world ----

int BootSceneDatabase::DBGetLevelDoneCount(int w) {
  // The world comes from the argument, so progress in another world can be read without switching
  // to it.
  const std::string table = TableOf(Worlds(), &World::levelTable, w);
  return static_cast<int>(dbManager.Query<Level>("select Id from " + table + " where IsDone = 1").size());
}

int BootSceneDatabase::DBGetLevelCount(int w) {
  const std::string table = TableOf(Worlds(), &World::levelTable, w);
  return static_cast<int>(dbManager.Query<Level>("select Id from " + table).size());
}

// ---- items and recipes of the current world ----

std::vector<StartIcons> BootSceneDatabase::DBGetStartIcons(int level, bool random) {
  // The shuffle is done by the query and differs from call to call. Without it no order is
  // requested, so callers should not rely on one.
  if (random) {
    return dbManager.Query<StartIcons>("select * from  " + GetTableStartIcons() +
                                       " Where Level = " + std::to_string(level) + " ORDER BY random()");
  }
  return dbManager.Query<StartIcons>("select * from " + GetTableStartIcons() +
                                     " Where Level = " + std::to_string(level));
}

void BootSceneDatabase::DBSetIsStart(int level, const std::string& label) {
  // The label is matched only within the given level, so the same item in other levels keeps its
  // flag.
  dbManager.Execute("UPDATE " + GetTableStartIcons() +
                        " SET IsStart = 1 Where Level = " + std::to_string(level) + " AND Label = ?",
                    {label});
}

std::vector<Connections> BootSceneDatabase::DBConnections(int level) {
  return dbManager.Query<Connections>("select * from " + GetTableConnection() +
                                      " Where Level = " + std::to_string(level));
}

std::vector<std::string> BootSceneDatabase::DBGetConnectionsArray(int level, const std::string& result) {
  auto rows = dbManager.Query<Connections>(
      "select * from " + GetTableConnection() + " Where Level = " + std::to_string(level) + " AND Result=?",
      {result});
  // An item without a recipe in this level gives an empty list. If several rows make the same
  // result, only the first one returned is used.
  if (rows.empty()) return {};
  return SplitRecipe(rows.front().Connection);
}

std::vector<Dictionary> BootSceneDatabase::DBDictionary(int level, const std::string& lang) {
  return dbManager.Query<Dictionary>(
      "select * from Dictionary Where Level = " + std::to_string(level) + " and Lang = ?", {lang});
}

// ---- settings ----

int BootSceneDatabase::DBGetVersion() {
  return FirstRow<Settings>("SELECT Version FROM Settings WHERE Id = 1;").Version;
}

int BootSceneDatabase::DBGetCoins() {
  return FirstRow<Settings>("SELECT Coins FROM Settings WHERE Id = 1;").Coins;
}

void BootSceneDatabase::DBSetCoins(int coins) {
  // Adds to the balance instead of replacing it: with 50 stored, 20 gives 70 and -20 gives 30.
  // DBSetCopyCoins is the call that stores an absolute amount.
  dbManager.Execute("UPDATE Settings SET Coins = Coins + " + std::to_string(coins) + " WHERE Id = 1;");
}

void BootSceneDatabase::DBSetCopyCoins(int coins) {
  dbManager.Execute("UPDATE Settings SET Coins = " + std::to_string(coins) + " WHERE Id = 1;");
}

std::string BootSceneDatabase::DBGetLanguage() {
  // The boot reads "-" as no language chosen yet and then stores the device's language, so that
  // value must stay distinct from every language code.
  return FirstRow<Settings>("SELECT Lang FROM Settings WHERE Id = 1;").Lang;
}

void BootSceneDatabase::DBSetLanguage(const std::string& lang) {
  dbManager.Execute("UPDATE Settings SET Lang = ? WHERE Id = 1;", {lang});
}

bool BootSceneDatabase::DBGetSound() {
  return FirstRow<Settings>("SELECT IsSound FROM Settings WHERE Id = 1;").IsSound == 1;
}

void BootSceneDatabase::DBSetSound(int sound) {
  dbManager.Execute("UPDATE Settings SET IsSound =  " + std::to_string(sound) + "  WHERE Id = 1;");
}

int BootSceneDatabase::DBGetRODO() {
  return FirstRow<Settings>("SELECT Rodo FROM Settings WHERE Id = 1;").Rodo;
}

void BootSceneDatabase::DBSetRODO(int rodo) {
  dbManager.Execute("UPDATE Settings SET Rodo = " + std::to_string(rodo) + " WHERE Id = 1;");
}

int BootSceneDatabase::DBGetRating() {
  return FirstRow<Settings>("SELECT IsRated FROM Settings WHERE Id = 1;").IsRated;
}

// Takes no argument because the flag is only ever raised here.
void BootSceneDatabase::DBSetRated() { dbManager.Execute("UPDATE Settings SET IsRated = 1 WHERE Id = 1;"); }

int BootSceneDatabase::DBGetRewardDays() {
  return FirstRow<Settings>("SELECT Day FROM Settings WHERE Id = 1;").Day;
}

void BootSceneDatabase::DBSetRewardDays(int days) {
  // The quoted number is stored as an integer by the column's INTEGER affinity.
  dbManager.Execute("UPDATE Settings SET Day = '" + std::to_string(days) + "' WHERE Id = 1;");
}

std::string BootSceneDatabase::DBGetRewardDate() {
  return FirstRow<Settings>("SELECT Date FROM Settings WHERE Id = 1;").Date;
}

void BootSceneDatabase::DBSetRewardDate(const std::string& date) {
  dbManager.Execute("UPDATE Settings SET Date = ? WHERE Id = 1;", {date});
}

// ---- safes ----

int BootSceneDatabase::DBGetCode(int id) {
  // The boot treats 0 as a code not drawn yet and draws one only then, which keeps a safe's code
  // the same from run to run.
  return FirstRow<Safe>("SELECT Code FROM Safe Where Id = " + std::to_string(id)).Code;
}

void BootSceneDatabase::DBSetCode(int id, int code) {
  dbManager.Execute("UPDATE Safe SET Code = " + std::to_string(code) + " WHERE Id = " + std::to_string(id));
}

int BootSceneDatabase::DBCheckCode(int code) {
  // Returns the Id of the safe the code opens. Safes already done are left out, so a code stops
  // matching once DBSetCodeDone has run for its safe.
  return FirstRow<Safe>("SELECT Id FROM Safe WHERE Done = 0 AND Code = " + std::to_string(code)).Id;
}

void BootSceneDatabase::DBSetCodeDone(int id) {
  dbManager.Execute("UPDATE Safe SET Done = 1 WHERE Id = " + std::to_string(id));
}

int BootSceneDatabase::DBGetSafeCount() {
  // Counts the safes still to be opened, not all of them.
  return FirstRow<Safe>("SELECT count(id) as Id FROM Safe Where Done = 0").Id;
}

int BootSceneDatabase::DBGetSafeUnlockLevel(int id) {
  return FirstRow<Safe>("SELECT Level FROM Safe Where Id = " + std::to_string(id)).Level;
}

// ---- collection ----

void BootSceneDatabase::DBSetCollected(const std::vector<std::string>& labels) {
  // One transaction around the loop means one commit for the whole list instead of one for each
  // label.
  dbManager.BeginTransaction();
  for (const std::string& label : labels) {
    dbManager.Execute("UPDATE Collection SET IsCollected = 1 Where Label = ?", {label});
  }
  dbManager.Commit();
}

bool BootSceneDatabase::InOneTransaction(const std::function<void()>& writes) {
  // The setters called inside `writes` return nothing, so a failure among them can be seen only as
  // a change in this counter.
  const uint64_t failedBefore = dbManager.FailedStatements();
  // If no transaction can be started, `writes` is not run at all.
  if (!dbManager.BeginTransaction()) return false;
  writes();
  // Commit is tried only when the counter has not moved: 3 before and 4 after means one statement
  // failed, and everything is rolled back. A commit that fails itself ends in the same rollback.
  if (dbManager.FailedStatements() == failedBefore && dbManager.Commit()) return true;
  dbManager.Rollback();
  return false;
}

std::vector<std::string> BootSceneDatabase::DBGetCollection(const std::string& label,
                                                            const std::string& letter) {
  if (!IsNameColumn(label)) return {};
  std::vector<std::string> labels;
  // The letter is matched as a prefix, so an empty one matches every collected item that has a
  // name in this column. StartIcons serves here only as a row with a Label field.
  for (const StartIcons& row : dbManager.Query<StartIcons>(
           "select Label, " + label + " From Collection where IsCollected = 1 AND " + label + " LIKE ?",
           {letter + "%"})) {
    labels.push_back(row.Label);
  }
  return labels;
}

std::vector<Collection> BootSceneDatabase::DBGetIconsByLetter(const std::string& label,
                                                              const std::string& letter) {
  if (!IsNameColumn(label)) return {};
  // Unlike DBGetCollection this includes items not collected yet, and sorts them by the name in
  // the chosen column.
  return dbManager.Query<Collection>(
      "SELECT  Label, " + label + " from Collection Where " + label + " like ? ORDER BY " + label,
      {letter + "%"});
}

// ---- sandbox ----

std::vector<ConnectionsSandbox> BootSceneDatabase::DBGetConnectionsSandbox() {
  return dbManager.Query<ConnectionsSandbox>("select * from ConnectionsSandbox");
}

namespace {
// A row an item left when a release dropped it keeps its place for the refresh, but no name:
// it is no sandbox item any more.
std::vector<StartIconsSandbox> WithoutRetired(std::vector<StartIconsSandbox> rows) {
  // Removing rows this way keeps the rest in the order the query gave them, so callers can sort in
  // SQL first.
  std::erase_if(rows, [](const StartIconsSandbox& row) { return row.Label_en.empty(); });
  return rows;
}
}  // namespace

std::vector<StartIconsSandbox> BootSceneDatabase::DBGetSandboxStartIcons() {
  // IsCollected holds the number passed to DBSetSandboxCollected, with 0 for undiscovered, so
  // values 0, 3 and 1 come back as 3, 1, 0.
  return WithoutRetired(
      dbManager.Query<StartIconsSandbox>("select * from StartIconsSandbox ORDER BY IsCollected DESC"));
}

// Counts the filtered list instead of asking SQL for a count, so that retired rows are left out of
// the total too.
int BootSceneDatabase::DBGetSandboxCount() { return static_cast<int>(DBGetSandboxStartIcons().size()); }

std::vector<StartIconsSandbox> BootSceneDatabase::DBGetSandboxStartIconsCollected() {
  // The language is read on each call, so the list follows a language change the next time it is
  // fetched.
  return WithoutRetired(dbManager.Query<StartIconsSandbox>(
      "select * from StartIconsSandbox WHERE IsCollected > 0 ORDER BY " + SandboxSortColumn(DBGetLanguage()) + " ASC"));
}

int BootSceneDatabase::DBGetSandboxCollectedCount() {
  return static_cast<int>(DBGetSandboxStartIconsCollected().size());
}

void BootSceneDatabase::DBSetSandboxCollected(const std::string& result, int order) {
  // The condition on 0 lets only the first discovery write: an item stored with 5 keeps it when 9
  // is passed later. `order` must be above 0, or the item would still count as undiscovered.
  dbManager.Execute("UPDATE StartIconsSandbox SET IsCollected =  " + std::to_string(order) +
                        "  WHERE Label =? AND IsCollected = 0",
                    {result});
}

namespace {
// Recipes whose result is not discovered yet.
const char* const kUndiscoveredRecipes =
    "Select ConnectionsSandbox.Connection, ConnectionsSandbox.Result from ConnectionsSandbox  INNER JOIN "
    "StartIconsSandbox ON ConnectionsSandbox.Result = StartIconsSandbox.Label WHERE "
    "StartIconsSandbox.IsCollected = 0";

// The texts are copies, because the recipe rows they come from are gone once MakeablePairs
// returns.
struct MakeablePair {
  size_t first, second;  // positions of the two ingredients among the discovered labels
  std::string connection, result;
};

// The recipes among `open` whose two ingredients are both `discovered`, unordered; a pair
// stored twice counts with its first row. A walk over every pair discovered[i] + "," +
// discovered[j] (i outer, j inner) would meet them in the order of WalkedEarlier. Each recipe is split where
// its text has a comma instead of every pair being tried, so the cost follows the number of recipes rather
// than the square of the discoveries.
std::vector<MakeablePair> MakeablePairs(std::vector<ConnectionsSandbox> open,
                                        const std::vector<std::string>& discovered) {
  // The keys are views into `discovered`, which must not change while the map is in use.
  // try_emplace keeps the first position of a repeated label.
  std::unordered_map<std::string_view, size_t> position;
  for (size_t i = 0; i < discovered.size(); ++i) position.try_emplace(discovered[i], i);
  std::unordered_set<std::string_view> seen;
  std::vector<MakeablePair> pairs;
  for (ConnectionsSandbox& recipe : open) {
    // `text` and the entries of `seen` point into the recipe's own string, so Connection must be
    // copied into the pair below; moving it out would break the views later steps still compare.
    const std::string_view text = recipe.Connection;
    if (!seen.insert(text).second) continue;
    // A label may itself contain a comma, so every comma is tried as the split: "a,b,c" is tested
    // as "a" with "b,c" and then as "a,b" with "c". A text without a comma yields no pair.
    for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
      auto first = position.find(text.substr(0, comma));
      auto second = position.find(text.substr(comma + 1));
      if (first == position.end() || second == position.end()) continue;
      pairs.push_back({first->second, second->second, recipe.Connection, recipe.Result});
    }
  }
  return pairs;
}

// The order of that walk over all pairs.
bool WalkedEarlier(const MakeablePair& a, const MakeablePair& b) {
  // Compares the first position, then the second: (0,5) comes before (1,2), and (1,2) before
  // (1,4).
  return a.first != b.first ? a.first < b.first : a.second < b.second;
}
}  // namespace

std::vector<std::string> BootSceneDatabase::DBGetSandboxCollected() {
  std::vector<std::string> labels;
  // MakeablePairs numbers the ingredients by their place in this list, so the row order here
  // decides which hint comes first.
  for (const StartIconsSandbox& row :
       dbManager.Query<StartIconsSandbox>("Select Label from StartIconsSandbox Where IsCollected > 0")) {
    labels.push_back(row.Label);
  }
  return labels;
}

std::optional<ConnectionsSandbox> BootSceneDatabase::DBGetSandboxHint() {
  auto open = dbManager.Query<ConnectionsSandbox>(kUndiscoveredRecipes);
  const std::vector<MakeablePair> pairs = MakeablePairs(std::move(open), DBGetSandboxCollected());
  // Empty when all is discovered or no open recipe has both ingredients; without this test
  // min_element would return the end, which must not be dereferenced.
  if (pairs.empty()) return std::nullopt;
  // Only the earliest pair is needed, so a single pass replaces a sort; its recipe is the one that
  // leads DBGetBookResult. The open query loads just two columns, so the full row is fetched again
  // by its text.
  return DBGetSandboxHintSelected(std::min_element(pairs.begin(), pairs.end(), WalkedEarlier)->connection);
}

std::optional<ConnectionsSandbox> BootSceneDatabase::DBGetSandboxHintSelected(const std::string& conn) {
  auto rows =
      dbManager.Query<ConnectionsSandbox>("Select * from ConnectionsSandbox Where Connection = ?", {conn});
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

std::vector<ConnectionsSandbox> BootSceneDatabase::DBGetBookResult() {
  auto open = dbManager.Query<ConnectionsSandbox>(kUndiscoveredRecipes);
  std::vector<MakeablePair> pairs = MakeablePairs(std::move(open), DBGetSandboxCollected());
  // No two pairs tie: equal positions would spell the same text, and repeated texts were dropped.
  // The order is therefore fixed although std::sort is not stable.
  std::sort(pairs.begin(), pairs.end(), WalkedEarlier);
  std::vector<ConnectionsSandbox> book;
  // The strings are moved out of the pairs, which is why this vector is not const as in
  // DBGetSandboxHint and must not be read after the loop.
  for (MakeablePair& pair : pairs) {
    ConnectionsSandbox entry;
    entry.Connection = std::move(pair.connection);
    entry.Result = std::move(pair.result);
    book.push_back(std::move(entry));
  }
  return book;
}

// ---- reset and refresh at start ----

void BootSceneDatabase::ResetDB() { dbManager.SetOverwrite(true); }

}  // namespace game
