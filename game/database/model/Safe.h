#pragma once
// A safe on a world map: one row of Safe.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Safe {
  int Id = 0;
  int Code = 0;
  int Done = 0;
  int WorldId = 0;
  int Level = 0;

  static std::span<const RecordColumn<Safe>> Columns() {
    static constexpr std::array<RecordColumn<Safe>, 5> kColumns{{
        {"Id", &Safe::Id},
        {"Code", &Safe::Code},
        {"Done", &Safe::Done},
        {"WorldId", &Safe::WorldId},
        {"Level", &Safe::Level},
    }};
    return kColumns;
  }
};

}  // namespace game
