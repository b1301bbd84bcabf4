#pragma once
// Where the database lives: inside the shipped content folder and in the player's data folder.
#include <string_view>

namespace game {

// Resource path of the shipped (read-only) database below the content folder.
inline constexpr std::string_view kShippedDatabasePath = "db/game.db";
// The world table is shipped beside the database, under this name (the file layout of
// content/db/worlds.txt, which it copies).
inline constexpr std::string_view kWorldTableFile = "worlds.txt";
// File name of the working copy inside the player's writable data folder.
inline constexpr std::string_view kWorkingDatabaseName = "game.db";

}  // namespace game
