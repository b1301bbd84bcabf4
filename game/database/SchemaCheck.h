#pragma once
// The tables and columns the game reads and writes: a file without one of them is no game
// database, however sound SQLite finds it.
#include <string>
#include <vector>

#include "game/database/WorldTable.h"

struct sqlite3;

namespace game {

// "" when every table of the data model (the three of each of `worlds` included) exists
// with every column, else what is missing ("no table Safe", "table Level has no column Mana").
std::string MissingGameSchema(sqlite3* db, const std::vector<World>& worlds);

}  // namespace game
