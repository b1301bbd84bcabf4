#include "game/sandbox/ShelfSlot.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxMove.h"

namespace game {

void ShelfSlot::OnBeginDrag(const engine::PointerEvent& e) {
  if (SandboxMove* move = SandboxMove::Instance()) move->TakeFromShelf(gameObject()->name, e.world);
}

}  // namespace game
