#pragma once
// A sandbox recipe: one row of ConnectionsSandbox (always two labels).
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct ConnectionsSandbox {
  int Id = 0;
  std::string Connection;
  std::string Result;

  static std::span<const RecordColumn<ConnectionsSandbox>> Columns() {
    static constexpr std::array<RecordColumn<ConnectionsSandbox>, 3> kColumns{{
        {"Id", &ConnectionsSandbox::Id},
        {"Connection", &ConnectionsSandbox::Connection},
        {"Result", &ConnectionsSandbox::Result},
    }};
    return kColumns;
  }
};

}  // namespace game
