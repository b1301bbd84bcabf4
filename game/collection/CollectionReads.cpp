/*
 * Reads the collection's names, its progress and the contents of one item card through direct
 * queries. The two list reads skip rows without an English name, so the letters and the totals
 * cover the same items. A card is put together from three places: the item's own row, its
 * description and the first world that has a recipe for it.
 */
#include "game/collection/CollectionReads.h"

#include "game/boot/BootSceneDatabase.h"
#include "game/database/ItemNames.h"
#include "game/database/model/RecipeText.h"

namespace game {
namespace {

// The row of `label` in Collection (a default record when there is none).
Collection ItemRow(BootSceneDatabase& db, const std::string& label) {
  auto rows = db.dbManager.Query<Collection>("select * from Collection where Label = ?", {label});
  return rows.empty() ? Collection{} : rows.front();
}

}  // namespace

std::vector<std::string> CollectionNames(BootSceneDatabase& db, const std::string& lang) {
  std::vector<std::string> names;
  for (const Collection& row : db.dbManager.Query<Collection>("select Label_en, Label_pl from Collection")) {
    if (row.Label_en.empty()) continue;  // the row of an item a release dropped
    names.push_back(DisplayName(row, lang));
  }
  return names;
}

CollectionProgress ReadCollectionProgress(BootSceneDatabase& db) {
  CollectionProgress progress;
  // Label_en is selected just for the check below; a skipped row counts neither as found nor
  // towards the total.
  for (const Collection& row :
       db.dbManager.Query<Collection>("select IsCollected, Label_en from Collection")) {
    if (row.Label_en.empty()) continue;  // the row of an item a release dropped
    ++progress.total;
    if (row.IsCollected == 1) ++progress.collected;
  }
  return progress;
}

ItemCardInfo ReadItemCard(BootSceneDatabase& db, const std::string& label) {
  const std::string lang = db.DBGetLanguage();
  ItemCardInfo card;
  card.label = label;
  const Collection row = ItemRow(db, label);
  card.name = DisplayName(row, lang);
  card.collected = row.IsCollected == 1;
  // The lookup goes by display name and not by label, so card.name must be set before it.
  auto descriptions =
      db.dbManager.Query<Dictionary>("select * from Dictionary where Item = ? and Lang = ? order by Id",
                                     {card.name, DescriptionLanguage(lang)});
  if (!descriptions.empty()) card.description = descriptions.front().Desc;
  for (const World& world : db.Worlds()) {
    // A table name cannot be a bound parameter in SQL, so it is joined into the text while the
    // label is bound.
    auto recipes = db.dbManager.Query<Connections>(
        "select * from " + world.recipeTable + " where Result = ? order by Id limit 1", {label});
    if (recipes.empty()) continue;
    for (const std::string& ingredient : SplitRecipe(recipes.front().Connection))
      card.recipe.push_back({ingredient, DisplayName(ItemRow(db, ingredient), lang)});
    // The first world with a recipe ends the search, so the card never mixes ingredients of two
    // worlds.
    break;
  }
  return card;
}

}  // namespace game
