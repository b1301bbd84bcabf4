#pragma once
// The game content as read from the text sources under content/db, before it becomes rows.
#include <map>
#include <string>
#include <vector>

#include "game/database/WorldTable.h"

namespace content {

// Where a piece of content was written, for error messages.
struct SourcePos {
  std::string file;
  int line = 0;
};

// One entry of the item catalogue: key, picture (one emoji or two joined by "+") and names.
struct ItemDef {
  std::string label;
  std::string picture;
  std::string en;
  std::string pl;
  SourcePos pos;
};

// One short description of an item in both languages.
struct Description {
  std::string label;
  std::string en;
  std::string pl;
  SourcePos pos;
};

struct Recipe {
  std::vector<std::string> ingredients;
  std::string result;
  SourcePos pos;
};

struct LevelItem {
  std::string label;
  bool start = true;  // false: the player has to craft it
  SourcePos pos;
};

struct LevelDef {
  int id = 0;
  int reuses = 0;                // id of an earlier level whose item set this level plays again; 0 = own set
  std::vector<LevelItem> items;  // in slot order
  std::vector<Recipe> recipes;   // in the order they are tested
  SourcePos pos;
};

struct WorldDef {
  int index = -1;  // its row in the world table
  std::vector<LevelDef> levels;
  SourcePos pos;
};

struct SandboxDef {
  std::vector<std::string> start;
  SourcePos startPos;
  std::vector<Recipe> recipes;
};

// One row of a whitespace-separated table file (safes, settings), cells as written.
struct TableRow {
  std::vector<std::string> cells;
  SourcePos pos;
};

// One row of a table that the game's refresh writes back by position: it must keep that
// position in every later release. Levels and safes are named by what they are on the map.
struct ReleaseRow {
  std::string table;
  int position = 0;  // the row's Id, 1..N
  std::string label;
  SourcePos pos;  // where the row is recorded (a release file) or comes from (a source)
};

// What a release shipped: its content version, a fingerprint of its database content and
// the row order of every position-carried table (content/releases/<version>.tsv).
struct Release {
  int version = 0;  // 0: no release recorded yet
  std::string fingerprint;
  std::vector<ReleaseRow> rows;
  SourcePos pos;
};

struct Content {
  std::vector<ItemDef> items;
  std::vector<Description> descriptions;
  std::vector<game::World> worldTable;  // worlds.txt: one row per world, numbered 0, 1, ...
  std::string worldTableText;           // as written; shipped beside the database for the game
  SourcePos worldTableFile;
  std::vector<WorldDef> worlds;  // the level sources the world table names, in its order
  SandboxDef sandbox;
  std::vector<TableRow> safes;     // Id WorldId Level Code Done
  std::vector<TableRow> settings;  // Id Rodo Version IsSound Lang Coins IsRated Day Date
  SourcePos safesFile;
  SourcePos settingsFile;
  Release released;  // the newest recorded release; rows are placed after its rows
};

// A content mistake, shown as "file:line: message".
struct Problem {
  SourcePos pos;
  std::string message;
  std::string ToString() const;
};

// Source files by name (the content folder's layout): items.txt, dictionary.txt, worlds.txt
// and the level source of each world it names, sandbox.txt, safes.txt, settings.txt.
using SourceFiles = std::map<std::string, std::string>;

// Item-set key of a level: unique across worlds so that descriptions can name it.
inline int SetKey(int world, int levelId) { return world * 100 + levelId; }

}  // namespace content
