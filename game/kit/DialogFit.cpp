/*
 * Sets the dialog's height from its content and its parent, and leaves it alone while either is
 * missing.
 */
#include "game/kit/DialogFit.h"

#include <algorithm>

namespace game {

void DialogFit::Fit() {
  engine::GameObject* parent = gameObject()->parent();
  if (!parent || !content) return;
  const float room = parent->transform().Size().y - 2 * margin;
  const float wanted = content->transform().Size().y + chrome;
  // Chrome is the floor: with chrome 100 and content 500, room 400 gives 400 and room 50 gives
  // 100.
  gameObject()->transform().sizeDelta.y = std::max(chrome, std::min(room, wanted));
}

}  // namespace game
