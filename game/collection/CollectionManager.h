#pragma once
// The collection scene's controller: the chosen letter's look, the item card and the back
// key, which returns to the menu.
#include <functional>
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
  // Builds the letter buttons anew for the stored language (set by the scene's layout); the
  // button of the given letter, or else of "A", lists its letter as it starts.
  std::function<void(const std::string& letter)> rebuildLetters;

  void Awake() override;
  // A language switch shows that language's letters and lists the chosen one again.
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
