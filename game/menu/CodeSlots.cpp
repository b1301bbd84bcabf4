/*
 * Copies the source text into the places, one character each, blanking those past its end; an
 * empty or absent source also clears the wrong state.
 */
#include "game/menu/CodeSlots.h"

namespace game {

void CodeSlots::Show() {
  const std::string text = source ? source->text : std::string();
  if (text.empty()) wrong_ = false;
  for (int i = 0; i < kPlaces; ++i) {
    engine::Text* place = places[i].get();
    if (!place) continue;
    place->text = i < static_cast<int>(text.size()) ? text.substr(i, 1) : std::string();
    place->color = wrong_ ? wrongColor : color;
  }
}

}  // namespace game
