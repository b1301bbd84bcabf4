/*
 * Splits gestures on a shelf slot between SandboxMove, for claimed drags, and SandboxTap, for
 * clicks.
 */
#include "game/sandbox/ShelfSlot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxMove.h"
#include "game/sandbox/SandboxTap.h"

namespace game {

bool ShelfSlot::ClaimsDrag(const engine::PointerEvent& e) {
  engine::Vec2 t = e.Travel();
  // Upward slants count from half as much rise as sideways travel: (10, 5) is claimed by this
  // test, (10, 4) is not.
  return e.MostlyVertical() || (t.y > 0 && 2 * t.y >= std::fabs(t.x));
}

void ShelfSlot::OnBeginDrag(const engine::PointerEvent& e) {
  if (SandboxMove* move = SandboxMove::Instance()) move->TakeFromShelf(gameObject()->name, e.world);
}

}  // namespace game

namespace game {

void ShelfSlot::OnPointerClick(const engine::PointerEvent&) {
  engine::Vec3 at = gameObject()->transform().Position();
  if (SandboxTap* tap = SandboxTap::Instance()) tap->OnShelfTap(gameObject()->name, {at.x, at.y});
}

}  // namespace game
