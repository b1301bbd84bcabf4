#pragma once
// An item of a level's item set: one row of a world's item table.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct StartIcons {
  int Id = 0;
  std::string Label;
  std::string Label_en;
  std::string Label_pl;
  int Level = 0;
  int IsStart = 0;

  static std::span<const RecordColumn<StartIcons>> Columns() {
    static constexpr std::array<RecordColumn<StartIcons>, 6> kColumns{{
        {"Id", &StartIcons::Id},
        {"Label", &StartIcons::Label},
        {"Label_en", &StartIcons::Label_en},
        {"Label_pl", &StartIcons::Label_pl},
        {"Level", &StartIcons::Level},
        {"IsStart", &StartIcons::IsStart},
    }};
    return kColumns;
  }
};

}  // namespace game
