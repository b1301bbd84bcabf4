#pragma once
// Writes validated content as the shipped game data: the database (the tables every game
// database has, three more per world, and their rows) and the world table beside it.
#include <string>

#include "tools/content/ContentModel.h"

namespace content {

// The tables that do not belong to one world (nothing else creates them).
extern const char* const kSchema;

// Creates the database at `path` and the world table beside it (replacing each atomically)
// from content that passed Validate. False with `error` on failure.
bool WriteDatabase(const Content& content, const std::string& path, std::string& error);
// Where the game looks for the world table of the database at `databasePath`.
std::string WorldTableBeside(const std::string& databasePath);
// The world table as written in the sources, at `path`.
bool WriteWorldTable(const Content& content, const std::string& path, std::string& error);

}  // namespace content
