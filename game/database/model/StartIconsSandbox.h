#pragma once
// A sandbox item: one row of StartIconsSandbox (its Polish sort key is read only by SQL).
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct StartIconsSandbox {
  int Id = 0;
  std::string Label;
  std::string Label_en;
  std::string Label_pl;
  int IsCollected = 0;

  static std::span<const RecordColumn<StartIconsSandbox>> Columns() {
    static constexpr std::array<RecordColumn<StartIconsSandbox>, 5> kColumns{{
        {"Id", &StartIconsSandbox::Id},
        {"Label", &StartIconsSandbox::Label},
        {"Label_en", &StartIconsSandbox::Label_en},
        {"Label_pl", &StartIconsSandbox::Label_pl},
        {"IsCollected", &StartIconsSandbox::IsCollected},
    }};
    return kColumns;
  }
};

}  // namespace game
