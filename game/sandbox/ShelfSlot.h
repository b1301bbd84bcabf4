#pragma once
// A shelf slot's hand-off: a drag that starts mostly up or down, or upwards at a slant
// (the board lies above the shelf), lifts a copy of the item onto the board; a flatter
// one is left to the shelf, which scrolls. A tap puts a copy on the board.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ShelfSlot : public engine::Behaviour,
                  public engine::DragClaimHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::PointerClickHandler {
 public:
  bool ClaimsDrag(const engine::PointerEvent& e) override;
  // Puts a new board icon under the pointer; the board's drag follows it from here.
  void OnBeginDrag(const engine::PointerEvent& e) override;
  // The board's drag moves the icon; the slot itself stays on the shelf.
  void OnDrag(const engine::PointerEvent&) override {}
  void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace game
