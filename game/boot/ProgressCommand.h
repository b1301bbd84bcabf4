#pragma once
// --export-progress and --import-progress: the progress file from the command line, on the
// working copy of a data folder, without starting the game.
#include <iosfwd>
#include <string>

#include "game/boot/ProgressTransfer.h"

namespace game {

enum class ProgressCommand { Export, Import };

struct ProgressCommandPaths {
  std::string shippedDatabase;
  std::string workingDatabase;
  std::string file;  // the progress file written or read
};

// Carries out the command: 0, with one line of what was saved or loaded on `out`; 2, with the
// reason on `err` and the working copy unchanged.
int RunProgressCommand(ProgressCommand command, const ProgressCommandPaths& paths, std::ostream& out,
                       std::ostream& err);

// "levels done 12, coins 340, ..." (English, for the command line and the log).
std::string DescribeProgress(const ProgressSummary& summary);
// Why a file is refused (English, for the command line and the log).
std::string DescribeProblem(ProgressFileProblem problem);

}  // namespace game
