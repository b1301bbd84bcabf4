#pragma once
// One row of the recipe book: three cells, each a button naming a result that can be made
// now, with the entry's recipe pair kept in a text the cell's button reads.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/Text.h"

namespace game {

class SandboxItemVertical : public engine::Behaviour, public engine::RecyclingListItem {
 public:
  static constexpr int kCells = 3;
  engine::Button* icon(int k) const { return icon_[k].Get(gameObject()); }
  engine::Text* title(int k) const { return title_[k].Get(gameObject()); }
  engine::Text* label(int k) const { return label_[k].Get(gameObject()); }
  // Cell k's views; they follow copies of the row template.
  void SetCell(int k, engine::Button* icon, engine::Text* title, engine::Text* label);

  // Shows entries 3 x index .. 3 x index + 2; cells past the end are hidden.
  void onUpdateItem(int index) override;

 private:
  std::array<engine::SubtreeRef<engine::Button>, kCells> icon_;
  std::array<engine::SubtreeRef<engine::Text>, kCells> title_, label_;
};

}  // namespace game
