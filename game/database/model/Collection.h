/*
 * Pairs the members of a record with the column names that fill them, so that FindRecordColumn can
 * match a result column by name, whatever its place in the query.
 */
#pragma once
// A collectable item: one row of Collection.
#include <array>
#include <span>
#include <string>

#include "game/database/model/RecordColumns.h"

namespace game {

struct Collection {
  int Id = 0;
  std::string Label;
  std::string Label_en;
  std::string Label_pl;
  int IsCollected = 0;

  static std::span<const RecordColumn<Collection>> Columns() {
    // The returned span points into this array, which must be static to outlive the call.
    static constexpr std::array<RecordColumn<Collection>, 5> kColumns{{
        {"Id", &Collection::Id},
        {"Label", &Collection::Label},
        {"Label_en", &Collection::Label_en},
        {"Label_pl", &Collection::Label_pl},
        {"IsCollected", &Collection::IsCollected},
    }};
    return kColumns;
  }
};

}  // namespace game
