#pragma once
// One column of the sandbox shelf: two slots (top and bottom), each a picture named
// "scroll_" + the item's label with the item's name under it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/Text.h"

namespace game {

class SandboxItemHorizontal : public engine::Behaviour, public engine::RecyclingListItem {
 public:
  engine::Image* icon_top() const { return iconTop_.Get(gameObject()); }
  engine::Text* title_top() const { return titleTop_.Get(gameObject()); }
  engine::Image* icon_bottom() const { return iconBottom_.Get(gameObject()); }
  engine::Text* title_bottom() const { return titleBottom_.Get(gameObject()); }
  // The slot views; they follow copies of the column template.
  void SetViews(engine::Image* iconTop, engine::Text* titleTop, engine::Image* iconBottom,
                engine::Text* titleBottom);
  // The plate under the bottom slot, hidden with it.
  void SetBottomPlate(engine::Image* plate) { plateBottom_.Set(plate, gameObject()); }

  // Shows discovered items 2 x index (top) and 2 x index + 1 (bottom, hidden past the end).
  void onUpdateItem(int index) override;

 private:
  engine::SubtreeRef<engine::Image> iconTop_, iconBottom_, plateBottom_;
  engine::SubtreeRef<engine::Text> titleTop_, titleBottom_;
};

}  // namespace game
