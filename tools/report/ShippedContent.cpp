/*
 * Loads the shipped SQLite database into plain structures and turns them into a text report on
 * levels, sandbox and collection. ReadShipped first parses the world table beside the database,
 * because it supplies the table names the level queries are built from. The remaining functions
 * work only on the loaded structures: WorldFigures compares levels in order, SandboxDeadEnds looks
 * for unused items, and ContentReport combines both with its own totals. Recipe chain lengths come
 * from CraftDepths, where a missing item means it cannot be reached.
 */
#include "tools/report/ShippedContent.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tools/content/CraftDepth.h"
#include "game/database/ContentPaths.h"
#include "game/database/WorldTable.h"

namespace report {
namespace {

// Empty text gives no parts, and a trailing comma adds none; "a,b" gives "a" and "b".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

// Calls `row` once per result row while the statement is positioned on it, so a callback has to
// copy what it wants to keep.
bool Each(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row,
          std::string& error) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  while (sqlite3_step(st) == SQLITE_ROW) row(st);
  // sqlite3_close refuses to close a connection that still has unfinalised statements.
  sqlite3_finalize(st);
  return true;
}

// Labels separated by spaces, or "-" for none.
std::string Joined(const std::vector<std::string>& labels) {
  std::string text;
  for (const std::string& label : labels) text += (text.empty() ? "" : " ") + label;
  return text.empty() ? "-" : text;
}

// Copies the column, since SQLite's pointer is only valid until the next step. NULL becomes an
// empty string.
std::string Text(sqlite3_stmt* st, int column) {
  const unsigned char* t = sqlite3_column_text(st, column);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// The world table shipped beside the database names each world's tables.
bool ReadWorldTable(const std::string& databasePath, std::vector<game::World>& worlds, std::string& error) {
  const std::filesystem::path path = std::filesystem::path(databasePath).parent_path() / game::kWorldTableFile;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    error = "cannot read " + path.string();
    return false;
  }
  std::vector<game::WorldTableProblem> problems;
  worlds = game::ParseWorldTable(text.str(), problems);
  if (problems.empty()) return true;
  // Only the first problem is reported, in the form path:line: message.
  error = path.string() + ":" + std::to_string(problems.front().line) + ": " + problems.front().message;
  return false;
}

}  // namespace

// Appends to `out` without clearing it, so pass a fresh Shipped. After a failure it may hold part
// of the content.
bool ReadShipped(const std::string& path, Shipped& out, std::string& error) {
  std::vector<game::World> tables;
  if (!ReadWorldTable(path, tables, error)) return false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open " + path;
    // SQLite usually hands back a connection even when opening fails, and it must be closed as
    // well.
    sqlite3_close(db);
    return false;
  }
  bool ok = true;
  for (const game::World& t : tables) {
    World world;
    world.levelTable = t.levelTable;
    // Once a query fails, `ok &&` skips the later ones. That keeps the first error message and
    // still lets control reach the sqlite3_close at the end.
    ok = ok &&
         Each(
             db, "select Id, IconId from " + t.levelTable + " order by Id",
             [&](sqlite3_stmt* st) {
               world.levels.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), {}, {}, {}});
             },
             error);
    // The level list is complete before this loop starts, so the references into it stay valid
    // while items and recipes are added. A level's content is looked up by its IconId (setKey),
    // not its own Id, so levels with the same IconId get the same items and recipes.
    for (LevelSet& level : world.levels) {
      std::string key = std::to_string(level.setKey);
      ok = ok && Each(
                     db,
                     "select Label, IsStart, Label_en from " + t.itemTable + " where Level = " + key +
                         " order by Id",
                     [&](sqlite3_stmt* st) {
                       level.items.push_back(Text(st, 0));
                       if (sqlite3_column_int(st, 1) == 1) level.start.insert(Text(st, 0));
                       out.englishNames[Text(st, 0)] = Text(st, 2);
                     },
                     error);
      ok = ok && Each(
                     db,
                     "select Connection, Result from " + t.recipeTable + " where Level = " + key +
                         " order by Id",
                     [&](sqlite3_stmt* st) {
                       level.recipes.push_back({Split(Text(st, 0)), Text(st, 1)});
                     },
                     error);
    }
    out.worlds.push_back(std::move(world));
  }
  // Runs after the worlds, so where a label occurs in both, the sandbox's English name replaces
  // the one stored from a level.
  ok = ok && Each(
                 db, "select Label, IsCollected, Label_en from StartIconsSandbox order by Id",
                 [&](sqlite3_stmt* st) {
                   out.sandboxItems.push_back(Text(st, 0));
                   if (sqlite3_column_int(st, 1) > 0) out.sandboxStart.insert(Text(st, 0));
                   out.englishNames[Text(st, 0)] = Text(st, 2);
                 },
                 error);
  ok = ok && Each(
                 db, "select Connection, Result from ConnectionsSandbox order by Id",
                 [&](sqlite3_stmt* st) {
                   out.sandboxRecipes.push_back({Split(Text(st, 0)), Text(st, 1)});
                 },
                 error);
  ok = ok && Each(
                 // A retired row (an item a release dropped) keeps its place but has no name.
                 db, "select Label from Collection where Label_en <> '' order by Id",
                 [&](sqlite3_stmt* st) { out.collection.push_back(Text(st, 0)); }, error);
  sqlite3_close(db);
  return ok;
}

std::map<std::string, int> CraftDepths(const std::set<std::string>& start,
                                       const std::vector<Recipe>& recipes) {
  return content::ShortestChainSteps(start, recipes);
}

// `taught` lives across the whole loop, which makes the result depend on level order. A level that
// reuses an earlier level's set therefore shows no new recipes and lists all of them as repeated.
std::vector<LevelFigures> WorldFigures(const World& world) {
  std::vector<LevelFigures> figures;
  std::set<std::string> taught;
  for (const LevelSet& level : world.levels) {
    LevelFigures f;
    f.levelId = level.levelId;
    f.items = static_cast<int>(level.items.size());
    // ReadShipped takes start labels only from the level's own item rows, so the difference does
    // not go below zero.
    f.toCraft = static_cast<int>(level.items.size() - level.start.size());
    f.crafts = static_cast<int>(level.recipes.size());
    std::set<std::string> used;
    for (const Recipe& r : level.recipes) {
      // Sorting makes the ingredient order irrelevant: "b,a" and "a,b" both become the key "a,b,".
      // The result is not part of the key.
      std::vector<std::string> key = r.ingredients;
      std::sort(key.begin(), key.end());
      std::string joined;
      for (const std::string& i : key) joined += i + ",";
      if (taught.insert(joined).second)
        ++f.newRecipes;
      else
        f.repeated.push_back(r.result);
      used.insert(r.ingredients.begin(), r.ingredients.end());
    }
    auto depth = CraftDepths(level.start, level.recipes);
    // 99 marks an item no chain of recipes reaches, so a single such item lifts the level's depth
    // to at least 99.
    for (const std::string& item : level.items)
      f.depth = std::max(f.depth, depth.count(item) ? depth[item] : 99);
    // Walks the items instead of the start set to list the spare ones in table order rather than
    // alphabetically.
    for (const std::string& item : level.items)
      if (level.start.count(item) && !used.count(item)) f.spare.push_back(item);
    figures.push_back(std::move(f));
  }
  return figures;
}

// Keeps table order. Items that are only ever a result count as dead ends too.
std::vector<std::string> SandboxDeadEnds(const Shipped& shipped) {
  std::set<std::string> used;
  for (const Recipe& r : shipped.sandboxRecipes) used.insert(r.ingredients.begin(), r.ingredients.end());
  std::vector<std::string> dead;
  for (const std::string& item : shipped.sandboxItems)
    if (!used.count(item)) dead.push_back(item);
  return dead;
}

std::string ContentReport(const Shipped& shipped) {
  std::ostringstream out;
  for (size_t w = 0; w < shipped.worlds.size(); ++w) {
    const World& world = shipped.worlds[w];
    const std::string name = "world " + std::to_string(w) + " (" + world.levelTable + ")";
    std::set<std::string> labels;
    std::set<int> sets;
    int recipes = 0, triples = 0, doubles = 0, deepest = 0;
    std::ostringstream missing, items;
    for (const LevelSet& level : world.levels) {
      labels.insert(level.items.begin(), level.items.end());
      // Levels sharing a set add their recipes to the world's totals once: two levels on one set
      // of 10 recipes count 10, not 20. The per-level rows still show both.
      if (sets.insert(level.setKey).second) {
        recipes += static_cast<int>(level.recipes.size());
        for (const Recipe& r : level.recipes) {
          triples += r.ingredients.size() == 3;
          // A set drops duplicates, so a recipe of "a,a" has one distinct ingredient out of two
          // and counts as a double.
          std::set<std::string> distinct(r.ingredients.begin(), r.ingredients.end());
          doubles += distinct.size() < r.ingredients.size();
        }
      }
      auto depth = CraftDepths(level.start, level.recipes);
      int levelDepth = 0;
      for (const std::string& item : level.items)
        levelDepth = std::max(levelDepth, depth.count(item) ? depth[item] : 99);
      deepest = std::max(deepest, levelDepth);
      missing << (level.levelId > 1 ? " " : "") << level.items.size() - level.start.size();
      items << (level.levelId > 1 ? " " : "") << level.items.size();
    }
    out << name << ": " << world.levels.size() << " levels, " << labels.size() << " distinct items, "
        << recipes << " recipes (" << triples << " of three items, " << doubles
        << " using one item twice), deepest recipe chain " << deepest << "\n";
    out << "  items per level:   " << items.str() << "\n";
    out << "  missing per level: " << missing.str() << "\n";
    out << "  level  items  to craft  crafts  new recipes  repeated steps  depth  spare start items\n";
    for (const LevelFigures& f : WorldFigures(world)) {
      // Normal rows take 70 characters. Even six ints of 11 characters and a 20-digit count, with
      // the 16 spaces, need 102 plus the terminator.
      char line[112];
      std::snprintf(line, sizeof line, "  %5d  %5d  %8d  %6d  %11d  %14zu  %5d  ", f.levelId, f.items, f.toCraft,
                    f.crafts, f.newRecipes, f.repeated.size(), f.depth);
      out << line << Joined(f.spare);
      if (!f.repeated.empty()) out << "  (repeated: " << Joined(f.repeated) << ")";
      out << "\n";
    }
  }
  // Unlike the level depths, unreachable sandbox items are left out here instead of counting as
  // 99; they show up as the gap between the item and reachable counts.
  auto depth = CraftDepths(shipped.sandboxStart, shipped.sandboxRecipes);
  int reachable = 0, longest = 0;
  std::string deepestItem;
  for (const std::string& item : shipped.sandboxItems)
    if (auto it = depth.find(item); it != depth.end()) {
      ++reachable;
      // The strict comparison keeps the first item in table order on a tie. If nothing takes more
      // than 0 steps, the name stays empty.
      if (it->second > longest) {
        longest = it->second;
        deepestItem = item;
      }
    }
  out << "sandbox: " << shipped.sandboxItems.size() << " items, " << shipped.sandboxRecipes.size()
      << " recipes, " << shipped.sandboxStart.size() << " discovered at the start, " << reachable
      << " reachable, longest chain " << longest << " steps (" << deepestItem << ")\n";
  const auto dead = SandboxDeadEnds(shipped);
  char share[32];
  // An empty sandbox would divide by zero, so it reports 0 %. 30 dead ends among 120 items print
  // as 25 %.
  std::snprintf(share, sizeof share, "%.0f %%",
                shipped.sandboxItems.empty() ? 0.0 : 100.0 * dead.size() / shipped.sandboxItems.size());
  out << "sandbox dead ends (an ingredient of no recipe): " << dead.size() << " of "
      << shipped.sandboxItems.size() << " (" << share << "):";
  for (const std::string& item : dead) out << " " << item;
  out << "\n";
  out << "collection: " << shipped.collection.size() << " items\n";
  return out.str();
}

}  // namespace report
