#include "game/sandbox/ShelfSlot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxMove.h"

namespace game {

bool ShelfSlot::ClaimsDrag(const engine::PointerEvent& e) {
  engine::Vec2 t = e.Travel();
  return e.MostlyVertical() || (t.y > 0 && 2 * t.y >= std::fabs(t.x));
}

void ShelfSlot::OnBeginDrag(const engine::PointerEvent& e) {
  if (SandboxMove* move = SandboxMove::Instance()) move->TakeFromShelf(gameObject()->name, e.world);
}

}  // namespace game
