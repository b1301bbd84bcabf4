/*
 * Stores and looks up pairs of labels in the working database. Reads and writes both build their
 * key with TriedPairKey, so the order in which two items were dropped makes no difference.
 */
#include "game/sandbox/TriedPairs.h"

#include <array>
#include <span>

#include "game/boot/BootScene.h"
#include "game/database/ProgressTables.h"
#include "game/database/model/RecordColumns.h"

namespace game {
namespace {
// Serves both queries, each of which selects just one of the two columns.
struct TriedPairRow {
  std::string Pair;
  int Count = 0;
  static std::span<const RecordColumn<TriedPairRow>> Columns() {
    static constexpr std::array<RecordColumn<TriedPairRow>, 2> kColumns{{
        {"Pair", &TriedPairRow::Pair},
        {"Count", &TriedPairRow::Count},
    }};
    return kColumns;
  }
};
}  // namespace

// "water" with "fire" and "fire" with "water" both give "fire,water".
std::string TriedPairKey(const std::string& a, const std::string& b) {
  return a < b ? a + "," + b : b + "," + a;
}

void EnsureTriedPairsTable(BootScene& boot) {
  EnsureSandboxTriedTable(boot.dbManager);
}

bool IsPairTried(BootScene& boot, const std::string& a, const std::string& b) {
  // Only the presence of a row matters; its content is not read.
  return !boot.dbManager
              .Query<TriedPairRow>("SELECT Pair FROM SandboxTried WHERE Pair = ?", {TriedPairKey(a, b)})
              .empty();
}

void StoreTriedPair(BootScene& boot, const std::string& a, const std::string& b) {
  boot.dbManager.Execute("INSERT OR IGNORE INTO SandboxTried (Pair) VALUES (?)", {TriedPairKey(a, b)});
}

int TriedPairCount(BootScene& boot) {
  auto rows = boot.dbManager.Query<TriedPairRow>("SELECT count(*) AS Count FROM SandboxTried");
  return rows.empty() ? 0 : rows.front().Count;
}

}  // namespace game
