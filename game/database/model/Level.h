#pragma once
// A level of a world: one row of a world's level table (LevelEasy, LevelSimply, Level, ...).
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Level {
  int Id = 0;
  int IconId = 0;
  int IsDone = 0;
  int Moves = 0;
  int Mana = 0;

  static std::span<const RecordColumn<Level>> Columns() {
    static constexpr std::array<RecordColumn<Level>, 5> kColumns{{
        {"Id", &Level::Id},
        {"IconId", &Level::IconId},
        {"IsDone", &Level::IsDone},
        {"Moves", &Level::Moves},
        {"Mana", &Level::Mana},
    }};
    return kColumns;
  }
};

}  // namespace game
