#pragma once
// The player's progress to and from a progress file: what the working copy holds, what a file
// holds once it has been checked against this game's tables, and a file applied in one
// transaction. A file never names the SQL it runs: only known tables and columns are read
// from it, and every value is checked and bound.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/ProgressFile.h"

namespace game {

class BootSceneDatabase;

// What a progress file holds, as the player is shown before loading it.
struct ProgressSummary {
  int levelsDone = 0;
  int coins = 0;
  int collected = 0;    // collection items found
  int discoveries = 0;  // sandbox items discovered
  int safesOpened = 0;
  int streakDay = 0;  // days of the daily reward's running streak
};

struct CheckedProgress {
  std::optional<ProgressSnapshot> snapshot;  // set when the file may be loaded
  ProgressFileProblem problem = ProgressFileProblem::None;
  std::string detail;  // for the log
  ProgressSummary summary;
};

// The progress of the working copy as a progress file; empty when it cannot be read, or while
// writes wait for another program's lock.
std::optional<std::string> ExportProgress(BootSceneDatabase& db);
// Reads a file and checks it against this game's progress tables.
CheckedProgress CheckProgressFile(const BootSceneDatabase& db, std::string_view bytes);
// Replaces the working copy's progress with the file's: all of it or, when a write fails,
// none. The caller shows the new state (language, music, scene) afterwards.
bool ApplyProgress(BootSceneDatabase& db, const ProgressSnapshot& snapshot);

}  // namespace game
