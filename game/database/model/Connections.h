#pragma once
// A level recipe: one row of a world's recipe table.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Connections {
  int Id = 0;
  std::string Connection;
  std::string Result;
  int Level = 0;

  static std::span<const RecordColumn<Connections>> Columns() {
    static constexpr std::array<RecordColumn<Connections>, 4> kColumns{{
        {"Id", &Connections::Id},
        {"Connection", &Connections::Connection},
        {"Result", &Connections::Result},
        {"Level", &Connections::Level},
    }};
    return kColumns;
  }
};

}  // namespace game
