#pragma once
// The collection scene's controller: the chosen letter's look, the item card and the back
// key, which returns to the menu.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneController.h"
#include "game/collection/ButtonCollectionLetter.h"

namespace game {

class ItemCard;

class CollectionManager : public SceneController<CollectionManager>, public engine::BackKeyHandler {
 public:
  engine::Ref<ItemCard> card;
  // Shown instead of the grid when no name starts with the chosen letter.
  engine::Ref<engine::Text> emptyText;

  void Awake() override;
  // A language switch lists the chosen letter again in the new language.
  void Start() override;

  // Marks `chosen` as the letter shown and the others as idle.
  void ShowChosenLetter(ButtonCollectionLetter* chosen);
  // Opens the card of a collected item.
  void OpenCard(const std::string& label);
  // Only on Android: the back key loads the menu in the background.
  void OnBackKey() override;

 private:
  engine::Ref<ButtonCollectionLetter> chosen_;
};

}  // namespace game
