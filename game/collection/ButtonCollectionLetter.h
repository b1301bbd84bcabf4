#pragma once
// One letter button of the collection: a tap lists every item whose name in the stored
// language begins with its letter. The button of "A" lists its letter at start.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionGrid.h"

namespace game {

inline constexpr const char* kFirstLetter = "A";

class ButtonCollectionLetter : public engine::Behaviour {
 public:
  // The letter this button lists ("A", "Ł"); its object is named "letter" + key.
  std::string key;
  engine::Ref<engine::Text> letter;  // the heading naming the chosen letter, shared by all buttons
  engine::Ref<engine::Button> btn;
  engine::Ref<CollectionGrid> grid;  // the scrolling list of entries
  // The sprites of this button while its letter is shown and while it is not.
  std::string chosenSprite = "ui/btn_round_orange";
  std::string idleSprite = "ui/btn_round_blue";
  // The letter listed at start (the buttons are built anew when the language changes).
  std::string startKey = kFirstLetter;

  void Start() override;
  // Rebuilds the list for this button's letter (also when it is the one already shown).
  void OnKey();
};

}  // namespace game
