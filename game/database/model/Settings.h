/*
 * Holds one record, its members 0 or empty until filled, with the column names by which
 * FindRecordColumn finds them.
 */
#pragma once
// The player's settings: the single row of Settings.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Settings {
  int Id = 0;
  int Rodo = 0;
  int Version = 0;
  int IsSound = 0;
  std::string Lang;
  int Coins = 0;
  int IsRated = 0;
  int Day = 0;
  std::string Date;

  static std::span<const RecordColumn<Settings>> Columns() {
    // A new member needs an entry here, or no column fills it, and the count raised with it: too
    // low does not compile, too high leaves entries with an empty name.
    static constexpr std::array<RecordColumn<Settings>, 9> kColumns{{
        {"Id", &Settings::Id},
        {"Rodo", &Settings::Rodo},
        {"Version", &Settings::Version},
        {"IsSound", &Settings::IsSound},
        {"Lang", &Settings::Lang},
        {"Coins", &Settings::Coins},
        {"IsRated", &Settings::IsRated},
        {"Day", &Settings::Day},
        {"Date", &Settings::Date},
    }};
    return kColumns;
  }
};

}  // namespace game
