#pragma once
// What the collection scene reads besides the letter lists: the names its letter buttons
// come from and what an item card shows.
#include <string>
#include <vector>

namespace game {

class BootSceneDatabase;

// Every name of the collection in the language `lang` (its letters are the buttons).
std::vector<std::string> CollectionNames(BootSceneDatabase& db, const std::string& lang);

struct CollectionProgress {
  int collected = 0;
  int total = 0;
};
// How many items of the collection the player has found, of how many.
CollectionProgress ReadCollectionProgress(BootSceneDatabase& db);

struct RecipePart {
  std::string label;
  std::string name;  // in the stored language
};

struct ItemCardInfo {
  std::string label;
  std::string name;  // in the stored language
  bool collected = false;
  std::string description;         // "" when the content has none
  std::vector<RecipePart> recipe;  // the ingredients of the first recipe making it; empty for a start item
};

// The card of the item `label` in the stored language. Descriptions are found by the
// item's name in that language; the recipe is the first one making the item in world 0,
// then 1, then 2.
ItemCardInfo ReadItemCard(BootSceneDatabase& db, const std::string& label);

}  // namespace game
