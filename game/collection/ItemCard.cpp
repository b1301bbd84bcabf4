/*
 * Fills the item card from one ItemCardInfo and centres its recipe row. Show switches the row's
 * optional pieces on or off to fit the recipe, lays them out and then fades the panel in.
 */
#include "game/collection/ItemCard.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/kit/PanelFade.h"

namespace game {

void ItemCard::Show(const ItemCardInfo& info) {
  if (item) {
    item->ShowPicture(info.label, true);
    item->ShowName(info.name);
  }
  if (description) description->text = info.description;
  const bool hasRecipe = !info.recipe.empty();
  if (recipe) recipe->SetActive(hasRecipe);
  if (noRecipe) noRecipe->SetActive(!hasRecipe);
  for (size_t i = 0; i < ingredients.size(); ++i) {
    ItemCollection* view = ingredients[i].get();
    if (!view) continue;
    // Views beyond the recipe are hidden, since an earlier card may have used them.
    const bool used = i < info.recipe.size();
    view->gameObject()->SetActive(used);
    if (!used) continue;
    view->ShowPicture(info.recipe[i].label, true);
    view->ShowName(info.recipe[i].name);
  }
  for (size_t i = 0; i < plusSigns.size(); ++i)
    if (plusSigns[i]) plusSigns[i]->SetActive(i + 1 < info.recipe.size());
  if (result) {
    result->ShowPicture(info.label, true);
    result->ShowName(info.name);
  }
  LayOutRecipe(info.recipe.size());
  ShowPanel(panel());
}

void ItemCard::LayOutRecipe(size_t ingredientCount) {
  struct Piece {
    engine::GameObject* object;
    float width;
  };
  std::vector<Piece> row;
  for (size_t i = 0; i < ingredientCount && i < ingredients.size(); ++i) {
    if (i > 0 && plusSigns[i - 1]) row.push_back({plusSigns[i - 1].get(), signWidth});
    if (ingredients[i]) row.push_back({ingredients[i]->gameObject(), itemWidth});
  }
  if (equalsSign) row.push_back({equalsSign.get(), signWidth});
  if (result) row.push_back({result->gameObject(), itemWidth});
  float total = 0;
  for (const Piece& p : row) total += p.width;
  // Two ingredients at the default widths make 132 + 44 + 132 + 44 + 132 = 484, so x starts at
  // -242 and the first picture is centred at -176.
  float x = -total / 2;
  for (const Piece& p : row) {
    p.object->transform().localPosition.x = x + p.width / 2;
    x += p.width;
  }
}

void ItemCard::Close() {
  if (IsShown()) HidePanel(panel());
}

bool ItemCard::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace game
