#pragma once
// Mana that comes back with time: a level that has spent tries gets one back every
// interval of real time, up to full, so an hour brings any level back to full. The clock of
// a level that ran out is kept in the working database (table ManaRefill, made when
// missing, carried by the refresh as a table of the game's own) so it keeps counting while
// the game is closed. The table is made with the first clock stored.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class BootScene;

// Tries spent as they stood at `since` (wall-clock seconds since 1970).
struct ManaClock {
  int spent = 0;
  int64_t since = 0;
  bool operator==(const ManaClock&) const = default;
};

inline constexpr int kManaFullAfterSeconds = 3600;

// Seconds between two tries coming back for a move budget: the whole budget in an hour.
int ManaRefillInterval(int budget);
// The clock at `now`, the tries that came back since `since` taken off (the rest of an
// interval carried over). A clock set back before `since` gives nothing and takes
// nothing: the wait starts again from now.
ManaClock AdvanceManaClock(ManaClock clock, int budget, int64_t now);
// Seconds until the next try comes back (only meaningful while tries are spent).
int64_t SecondsToNextTry(const ManaClock& clock, int budget, int64_t now);
// "m:ss" (minutes grow past 59 rather than showing hours).
std::string FormatCountdown(int64_t seconds);

// The stored clock of a level of the current world, if it has one.
std::optional<ManaClock> ReadManaClock(BootScene& boot, int level);
void WriteManaClock(BootScene& boot, int level, const ManaClock& clock);
void ClearManaClock(BootScene& boot, int level);

}  // namespace game
