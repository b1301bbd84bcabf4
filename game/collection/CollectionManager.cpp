/*
 * Keeps the letter buttons, the empty text and the item card in step with the chosen letter. Each
 * listing reports its button to ShowChosenLetter, which remembers it, so that a language switch
 * can list the same letter again.
 */
#include "game/collection/CollectionManager.h"

#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/collection/ButtonCollectionLetter.h"
#include "game/collection/CollectionReads.h"
#include "game/collection/ItemCard.h"

namespace game {

void CollectionManager::Awake() { Register(); }

void CollectionManager::Start() {
  engine().localization.onLocaleChanged.AddListener(this, [this] {
    ButtonCollectionLetter* letter = chosen_.get();
    // The key is passed as a copy, because the rebuild may remove the button it came from.
    if (rebuildLetters)
      rebuildLetters(letter ? letter->key : std::string(kFirstLetter));
    else if (letter)
      letter->OnKey();
  });
}

void CollectionManager::ShowChosenLetter(ButtonCollectionLetter* chosen) {
  chosen_ = chosen;
  for (engine::Behaviour* b : engine().behaviours()) {
    auto* button = dynamic_cast<ButtonCollectionLetter*>(b);
    if (!button || !button->btn) continue;
    if (engine::Image* image = button->btn->image())
      image->sprite = button == chosen ? button->chosenSprite : button->idleSprite;
  }
  // Relies on the grid already holding the chosen letter's entries.
  if (emptyText && chosen && chosen->grid)
    emptyText->gameObject()->SetActive(chosen->grid->entries().empty());
}

void CollectionManager::OpenCard(const std::string& label) {
  BootScene* boot = BootScene::Instance();
  if (!boot || !card) return;
  ItemCardInfo info = ReadItemCard(*boot, label);
  // The database is asked again here, so a label that is not collected opens nothing, whoever
  // calls.
  if (info.collected) card->Show(info);
}

void CollectionManager::OnBackKey() {
  if (engine().application.platform != engine::Platform::Android) return;
  engine().scenes.LoadSceneAsync(kSceneMenu);
}

}  // namespace game
