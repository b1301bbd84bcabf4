/*
 * Works out how many spent tries time has given back and keeps that state for each level in the
 * database. The clock functions are pure arithmetic on a ManaClock and a given time; the read,
 * write and clear functions move it to and from the row keyed by level table and level. Reading
 * and clearing leave a missing table missing, and only writing creates it.
 */
#include "game/level/ManaRefill.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <span>

#include "game/boot/BootScene.h"
#include "game/database/model/RecordColumns.h"

namespace game {
namespace {
struct TableRow {
  std::string name;
  static std::span<const RecordColumn<TableRow>> Columns() {
    static constexpr std::array<RecordColumn<TableRow>, 1> kColumns{{{"name", &TableRow::name}}};
    return kColumns;
  }
};

// The table is made with the first clock stored: a fresh working copy stays the shipped bytes.
bool HasManaRefillTable(BootScene& boot) {
  return !boot.dbManager
              .Query<TableRow>("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'ManaRefill'")
              .empty();
}

bool EnsureManaRefillTable(BootScene& boot) {
  return boot.dbManager.Execute(
      "CREATE TABLE IF NOT EXISTS ManaRefill (LevelTable TEXT NOT NULL, Level INTEGER NOT NULL, "
      "Spent INTEGER NOT NULL, Since INTEGER NOT NULL, PRIMARY KEY (LevelTable, Level))");
}

struct ManaClockRow {
  int Spent = 0;
  std::string Since;  // read as text: the seconds outgrow an int in 2038
  static std::span<const RecordColumn<ManaClockRow>> Columns() {
    static constexpr std::array<RecordColumn<ManaClockRow>, 2> kColumns{{
        {"Spent", &ManaClockRow::Spent},
        {"Since", &ManaClockRow::Since},
    }};
    return kColumns;
  }
};
}  // namespace

// The floor of 1 keeps budgets above 3600 from giving 0, which the callers divide by.
int ManaRefillInterval(int budget) { return budget > 0 ? std::max(1, kManaFullAfterSeconds / budget) : kManaFullAfterSeconds; }

ManaClock AdvanceManaClock(ManaClock clock, int budget, int64_t now) {
  // With nothing spent, `since` follows now, so time spent at full is not credited to a later try.
  if (clock.spent <= 0) return {0, now};
  if (now < clock.since) return {clock.spent, now};
  const int64_t interval = ManaRefillInterval(budget);
  const int64_t back = (now - clock.since) / interval;
  if (back >= clock.spent) return {0, now};
  // With budget 10 the interval is 360 s: 3 spent at 1000 and read at 1800 gives 2 back, leaving 1
  // spent since 1720, so the odd 80 s still count.
  return {clock.spent - static_cast<int>(back), clock.since + back * interval};
}

int64_t SecondsToNextTry(const ManaClock& clock, int budget, int64_t now) {
  const int64_t interval = ManaRefillInterval(budget);
  const int64_t waited = now - clock.since;
  if (waited < 0) return interval;
  // Runs from the interval down to 1, never 0: on an exact multiple a whole new wait begins.
  return interval - waited % interval;
}

std::string FormatCountdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t s = seconds % 60;
  // 125 seconds give "2:05".
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::optional<ManaClock> ReadManaClock(BootScene& boot, int level) {
  if (!HasManaRefillTable(boot)) return std::nullopt;
  auto rows = boot.dbManager.Query<ManaClockRow>(
      "SELECT Spent, CAST(Since AS TEXT) AS Since FROM ManaRefill WHERE LevelTable = ? AND Level = ?",
      {boot.GetTableLevel(), level});
  if (rows.empty()) return std::nullopt;
  ManaClock clock{rows.front().Spent, 0};
  const std::string& since = rows.front().Since;
  // Text that does not start with a number, or overflows, counts as no stored clock.
  if (std::from_chars(since.data(), since.data() + since.size(), clock.since).ec != std::errc()) return std::nullopt;
  return clock;
}

void WriteManaClock(BootScene& boot, int level, const ManaClock& clock) {
  if (!EnsureManaRefillTable(boot)) return;
  boot.dbManager.Execute(
      "INSERT INTO ManaRefill (LevelTable, Level, Spent, Since) VALUES (?, ?, ?, ?) "
      "ON CONFLICT(LevelTable, Level) DO UPDATE SET Spent = excluded.Spent, Since = excluded.Since",
      {boot.GetTableLevel(), level, clock.spent, clock.since});
}

void ClearManaClock(BootScene& boot, int level) {
  if (!HasManaRefillTable(boot)) return;
  boot.dbManager.Execute("DELETE FROM ManaRefill WHERE LevelTable = ? AND Level = ?", {boot.GetTableLevel(), level});
}

}  // namespace game
