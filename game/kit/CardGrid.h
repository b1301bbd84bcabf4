#pragma once
// Equal cards (the menu's worlds) in the room between a screen's bars, for any number of
// cards. Where the screen is tall enough they stand in the reference column; where a column
// would shrink them (a tablet), they go in rows of two or more across the width, whichever
// keeps them largest. A card drawn smaller than its texts allow keeps them readable.
#include <vector>

#include "engine/core/Object.h"
#include "game/kit/MiddleFit.h"

namespace engine {
class Text;
}

namespace game::kit {

// The cards on the reference screen: a column from `firstY` down, `step` apart, at most
// `span` from the first card's centre to the last one's (more cards share it at a smaller
// size); `scale` is a card's full size.
struct CardColumn {
  float firstY = 0, step = 0, span = 0, scale = 1;
};

struct CardRoom {
  Bars bars;
  engine::Vec2 cardSize;  // unscaled
  CardColumn column;
  float gap = 8;  // between cards in rows, and from the safe screen's sides
};

// Where a card goes: its centre about the screen's centre and its scale.
struct CardPlace {
  engine::Vec2 centre;
  float scale = 1;
};
struct CardLayout {
  int columns = 1;
  std::vector<CardPlace> cards;
};
// Lays `count` cards on the safe rectangle `safe` (canvas units about the screen's centre).
CardLayout LayCards(engine::Rect safe, const CardRoom& room, int count);

class CardGrid : public engine::ScreenFollower {
 public:
  CardRoom room;

  // The next card, built at the column's full size; its parent is a layer over the safe
  // screen, the canvas or a child of either that stays where it is.
  void AddCard(engine::GameObject* card);
  // Keeps `rider` (a badge, a note) where it stands on `card` as built, moving and scaling
  // with it, and inside the safe screen's sides. Its parent lies where the card's does.
  void AddRider(engine::GameObject* card, engine::GameObject* rider);
  const CardLayout& layout() const { return layout_; }

 protected:
  void Refit() override;

 private:
  struct TextEntry {
    engine::Ref<engine::Text> text;
    float scale = 1, minSize = 0;  // as built
  };
  struct Card {
    engine::Ref<engine::GameObject> object;
    engine::Vec2 position;  // as built
    float scale = 1;
    std::vector<TextEntry> texts;
  };
  struct Rider {
    engine::Ref<engine::GameObject> object;
    size_t card = 0;
    engine::Vec2 offset;  // from the card's centre, in the card's own units
    float scale = 1;      // in the card's own units
  };
  void KeepReadable(Card& card, float scale);
  std::vector<Card> cards_;
  std::vector<Rider> riders_;
  CardLayout layout_;
};

}  // namespace game::kit
