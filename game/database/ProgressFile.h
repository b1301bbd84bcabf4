#pragma once
// The progress file: the player's progress in a small text file of the game's own that another
// install reads back. A first line names the format and its version, then each table's column
// names and rows, then a CRC-32 of everything before it, so a file cut short or changed on the
// way is told from a sound one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/DbValue.h"

namespace game {

inline constexpr int kProgressFormatVersion = 1;
inline constexpr std::string_view kProgressFileName = "tinker-anvil-progress.txt";

struct ProgressRows {
  std::string table;
  std::vector<std::string> columns;
  std::vector<std::vector<DbValue>> rows;  // one value per column
};

struct ProgressSnapshot {
  int contentVersion = 0;  // of the game data it was saved from
  std::vector<ProgressRows> tables;
  const ProgressRows* Find(std::string_view table) const;
};

// Why a file is refused.
enum class ProgressFileProblem {
  None,
  Foreign,    // not a progress file of this game
  Newer,      // a later format, or progress this game does not know
  Truncated,  // cut short
  Damaged,    // its checksum or a line does not hold
};

struct ProgressFileRead {
  std::optional<ProgressSnapshot> snapshot;  // set when the file is sound
  ProgressFileProblem problem = ProgressFileProblem::None;
  std::string detail;  // for the log: what exactly is wrong
};

std::string WriteProgressFile(const ProgressSnapshot& snapshot);
ProgressFileRead ReadProgressFile(std::string_view bytes);

}  // namespace game
