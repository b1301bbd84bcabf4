/*
 * Runs one export or import of the progress file against the working database and reports the
 * outcome as a line of text and an exit code. An import passes two checks, the file's format
 * before the database is opened and its contents against the game's tables after, and only then is
 * applied. Both commands bring the database up to date first. Each failure goes through one lambda
 * that prints the reason and gives the exit code 2.
 */
#include "game/boot/ProgressCommand.h"

#include <ostream>

#include "engine/services/FileExchange.h"
#include "game/boot/BootSceneDatabase.h"
#include "game/database/ProgressTables.h"

namespace game {

std::string DescribeProgress(const ProgressSummary& s) {
  return "levels done " + std::to_string(s.levelsDone) + ", coins " + std::to_string(s.coins) +
         ", collection items " + std::to_string(s.collected) + ", workshop discoveries " +
         std::to_string(s.discoveries) + ", safes opened " + std::to_string(s.safesOpened) +
         ", daily reward day " + std::to_string(s.streakDay);
}

std::string DescribeProblem(ProgressFileProblem problem) {
  switch (problem) {
    case ProgressFileProblem::Foreign: return "this is not a Tinker Anvil progress file";
    case ProgressFileProblem::Newer: return "the file comes from a newer version of the game";
    case ProgressFileProblem::Truncated: return "the file is incomplete (cut short)";
    case ProgressFileProblem::Damaged: return "the file is damaged";
    case ProgressFileProblem::None: break;
  }
  return "";
}

int RunProgressCommand(ProgressCommand command, const ProgressCommandPaths& paths, std::ostream& out,
                       std::ostream& err) {
  const std::string flag = command == ProgressCommand::Export ? "--export-progress" : "--import-progress";
  auto fail = [&](const std::string& reason) {
    err << "tinker-anvil: " << flag << " " << paths.file << ": " << reason << "\n";
    return 2;
  };
  // Stays empty for an export; an import fills it once and uses it for both checks.
  std::string bytes;
  if (command == ProgressCommand::Import) {
    std::optional<std::string> read = engine::services::ReadWholeFile(paths.file);
    if (!read) return fail("cannot read the file");
    bytes = std::move(*read);
    // A file that is no sound progress file is refused before the game data is even opened.
    if (const ProgressFileRead format = ReadProgressFile(bytes); !format.snapshot)
      return fail(DescribeProblem(format.problem) + " (" + format.detail + "); nothing was changed");
  }
  BootSceneDatabase db;
  if (!db.OpenDatabase(paths.shippedDatabase, paths.workingDatabase))
    return fail("the game data cannot be opened (" + db.dbManager.LastError() + ")");
  db.UpdateDatabase();  // an older working copy is brought up to date first, as a start would

  if (command == ProgressCommand::Export) {
    db.UpdateCollection();  // as every start does, so the file holds what the game shows
    const std::optional<std::string> file = ExportProgress(db);
    if (!file) return fail("the progress cannot be read (" + db.dbManager.LastFailure() + ")");
    if (!engine::services::WriteFileReplacing(paths.file, *file)) return fail("the file cannot be written");
    // The summary comes from checking the bytes just exported, so the line counts what the file
    // holds.
    out << "Progress saved to " << paths.file << ": "
        << DescribeProgress(CheckProgressFile(db, *file).summary) << "\n";
    return 0;
  }
  // This check needs the open database, because the known tables depend on its worlds. A file that
  // passed the format check can still fail here, for example on an unknown table or a value out of
  // range.
  const CheckedProgress checked = CheckProgressFile(db, bytes);
  if (!checked.snapshot)
    return fail(DescribeProblem(checked.problem) + " (" + checked.detail + "); nothing was changed");
  if (!ApplyProgress(db, *checked.snapshot))
    return fail("the progress cannot be saved (" + db.dbManager.LastFailure() + "); nothing was changed");
  // A game holding the file keeps the load waiting in the queue, which ends with this run.
  if (db.dbManager.PendingWrites() > 0)
    return fail("the game data is in use by another program; nothing was changed");
  // Comes after the queue check, so the collection is refreshed only when the load is no longer
  // waiting.
  db.UpdateCollection();
  out << "Progress loaded from " << paths.file << ": " << DescribeProgress(checked.summary) << "\n";
  return 0;
}

}  // namespace game
