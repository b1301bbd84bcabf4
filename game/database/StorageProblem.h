#pragma once
// Why the game data cannot be opened or written, in the terms the player is told.
#include <string_view>

namespace game {

enum class StorageProblem {
  None,
  Locked,             // another program holds the file
  Full,               // no space left on the storage
  NoPermission,       // the file or its folder may not be written
  Failing,            // the storage reported some other error
  Damaged,            // the file is no sound game database
  PathTooLong,        // the data folder's path is longer than SQLite accepts
  ShippedUnreadable,  // the game's own copy of its data cannot be read
};

// A short name for log lines ("locked", "storage full", ...).
std::string_view StorageProblemName(StorageProblem problem);
// The problem behind an errno value from a file operation.
StorageProblem StorageProblemOfErrno(int error);
// The problem behind a failed SQLite result code (with the system errno SQLite saw).
StorageProblem StorageProblemOfSqlite(int code, int systemErrno);

}  // namespace game
