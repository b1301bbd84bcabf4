#pragma once
// A short item description in one language: one row of Dictionary.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Dictionary {
  int Id = 0;
  std::string Item;
  std::string Desc;
  std::string Lang;
  int Level = 0;

  static std::span<const RecordColumn<Dictionary>> Columns() {
    static constexpr std::array<RecordColumn<Dictionary>, 5> kColumns{{
        {"Id", &Dictionary::Id},
        {"Item", &Dictionary::Item},
        {"Desc", &Dictionary::Desc},
        {"Lang", &Dictionary::Lang},
        {"Level", &Dictionary::Level},
    }};
    return kColumns;
  }
};

}  // namespace game
