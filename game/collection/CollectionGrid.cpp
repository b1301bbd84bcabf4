/*
 * Spreads a flat list of entries over the rows of a recycling list. Show stores the entries and
 * sets the row count; each row is then given its index through onUpdateItem and binds its cells to
 * the matching entries. Row views are reused, so Bind has to set everything a cell shows.
 */
#include "game/collection/CollectionGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionManager.h"
#include "game/parts/ItemCollection.h"

namespace game {
namespace {
// Names of entries not found yet are written fainter than those of found ones.
constexpr float kBlankNameOpacity = 0.6f;
}  // namespace

engine::RecyclingList* CollectionGrid::list() const {
  return gameObject()->GetComponent<engine::RecyclingList>();
}

void CollectionGrid::Show(std::vector<CollectionEntry> entries) {
  entries_ = std::move(entries);
  engine::RecyclingList* rows = list();
  if (!rows) return;
  if (engine::ScrollView* scroll = rows->scrollView()) {
    // Stopped before the jump, so that a fling from the previous letter does not carry the new
    // list away from its top.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
  }
  int count = static_cast<int>(entries_.size());
  // Rounded up so a part-filled last row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
  rows->SetCount(columns > 0 ? (count + columns - 1) / columns : 0);
}

const CollectionEntry* CollectionGrid::EntryAt(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<size_t>(index)];
}

void CollectionCell::Start() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.AddListener(this, [this] {
    // The label and the flag are read at the tap, not captured in Start, because the cell may show
    // another entry by then.
    if (CollectionManager* manager = CollectionManager::Instance(); manager && collected_)
      manager->OpenCard(label_);
  });
}

void CollectionCell::Bind(const CollectionEntry* entry) {
  engine::GameObject* cell = gameObject();
  if (!entry) {
    label_.clear();
    collected_ = false;
    cell->name = "cell";
    cell->SetActive(false);
    return;
  }
  label_ = entry->label;
  collected_ = entry->collected;
  cell->name = entry->label;
  cell->SetActive(true);
  if (ItemCollection* view = FindItemView(cell)) {
    view->ShowPicture(entry->label, entry->collected);
    view->ShowName(entry->name);
    if (engine::Text* name = view->label()) name->color.a = entry->collected ? 1.f : kBlankNameOpacity;
  }
}

void CollectionRow::onUpdateItem(int index) {
  CollectionGrid* owner = grid.get();
  if (!owner) return;
  int column = 0;
  for (engine::GameObject* child : gameObject()->children()) {
    auto* cell = child->GetComponent<CollectionCell>();
    if (!cell) continue;
    // With 3 columns, row 2 starts at entry 6; past the last entry EntryAt gives null, which hides
    // the cell.
    cell->Bind(owner->EntryAt(index * owner->columns + column));
    ++column;
  }
}

}  // namespace game
