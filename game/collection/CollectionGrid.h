#pragma once
// The collection's scrolling grid: the entries of one letter shown as rows of a recycling
// list, so only the rows in view exist as objects however long the letter is.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"  // the list copies a reference to one

namespace game {

struct CollectionEntry {
  std::string label;
  std::string name;  // display name in the language of the build
  bool collected = false;
};

// On the scroll view's object, next to its RecyclingList.
class CollectionGrid : public engine::Behaviour {
 public:
  int columns = 3;

  // Shows `entries` from the top; the previous list is gone.
  void Show(std::vector<CollectionEntry> entries);
  const std::vector<CollectionEntry>& entries() const { return entries_; }
  // The entry at `index`, or null past the end.
  const CollectionEntry* EntryAt(int index) const;
  engine::RecyclingList* list() const;

 private:
  std::vector<CollectionEntry> entries_;
};

// One grid cell: its item view shows an entry; a tap on a collected entry opens its card.
class CollectionCell : public engine::Behaviour {
 public:
  void Start() override;
  // Shows the entry, or hides the cell when there is none.
  void Bind(const CollectionEntry* entry);
  const std::string& itemLabel() const { return label_; }

 private:
  std::string label_;
  bool collected_ = false;
};

// The root of a row view: fills its cells from the grid for the row index it is given.
class CollectionRow : public engine::Behaviour, public engine::RecyclingListItem {
 public:
  CollectionRow() = default;
  CollectionRow(const CollectionRow& o) : Behaviour(o), grid(o.grid) {}
  engine::Ref<CollectionGrid> grid;
  void onUpdateItem(int index) override;
};

}  // namespace game
