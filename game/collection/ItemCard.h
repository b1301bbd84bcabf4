#pragma once
// The card of a collected item: its picture large, its name, its description and the
// recipe that makes it. A tap beside the card, its close button or the back key closes it.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionReads.h"
#include "game/parts/ItemCollection.h"

namespace game {

// On the card's fading panel.
class ItemCard : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  engine::Ref<ItemCollection> item;          // the large picture and the name
  engine::Ref<engine::Text> description;     // `cardDesc`
  engine::Ref<engine::GameObject> recipe;    // the row of ingredients, hidden without a recipe
  engine::Ref<engine::GameObject> noRecipe;  // says the item is there from the start
  std::array<engine::Ref<ItemCollection>, 3> ingredients;
  std::array<engine::Ref<engine::GameObject>, 2> plusSigns;  // between the ingredients
  engine::Ref<engine::GameObject> equalsSign;
  engine::Ref<ItemCollection> result;     // the item again, after the equals sign
  float itemWidth = 132, signWidth = 44;  // widths along the recipe row

  // Fills the card and fades it in.
  void Show(const ItemCardInfo& info);
  void Close();
  bool IsShown() const;

  bool IsOpenForBackKey() const override { return IsShown(); }
  void OnBackKey() override { Close(); }

 private:
  // Centres the shown pictures and signs of the recipe row in the order they read.
  void LayOutRecipe(size_t ingredientCount);
  engine::FadingPanel* panel() const { return gameObject()->GetComponent<engine::FadingPanel>(); }
};

}  // namespace game
