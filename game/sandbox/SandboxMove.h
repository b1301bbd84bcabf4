#pragma once
// Dragging on the sandbox board: a board icon is picked up where the press lies on the
// board and follows the pointer; a shelf slot lifted out of the shelf puts a new icon under
// the pointer. Released over the shelf, the held icon leaves the board; released anywhere
// else, it comes to rest wholly on the board, clear of the controls.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/ScrollView.h"

namespace game {

class SandboxMove : public engine::Behaviour {
 public:
  engine::Ref<engine::Collider2D> col;   // the collider under the pointer
  engine::Vec2 mousePos{0, 0};           // pointer in world units, while held
  engine::Ref<engine::GameObject> icon;  // the board icon being dragged
  engine::Ref<engine::ScrollView> scrollRect;
  // Marks the shelf's top edge, wherever the screen's shape puts it (none: kShelfLine).
  engine::Ref<engine::GameObject> shelfLine;
  // What bounds the board from above (top bar, tool row) and the controls standing on it
  // (the clear button).
  std::vector<engine::Ref<engine::GameObject>> boardTop;
  std::vector<engine::Ref<engine::GameObject>> boardControls;

  static SandboxMove* Instance() { return instance_; }
  // A shelf slot named `slotName` was lifted at world point `at`: a new icon follows the
  // pointer from there and the shelf holds still.
  void TakeFromShelf(const std::string& slotName, engine::Vec2 at);

  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }
  // Follows the pointer: pick up, hold, release.
  void Update() override;
  // Lets `icon` go on the board as a release does: it may craft with what it meets, and
  // over the shelf it leaves the board (true).
  static bool Settle(engine::GameObject* icon);
  // Moves a released icon to the nearest place wholly on the board and off the controls.
  void KeepOnBoard(engine::GameObject* held);
  // World y of the shelf's top edge: below it a released icon leaves the board.
  float ShelfLine() const;

 private:
  void Hold();
  void Release();
  static inline SandboxMove* instance_ = nullptr;
  bool pressOnBoard_ = false;  // the press began on the board, not on a control or the shelf
  engine::Vec3 pickedAt_{0, 0, 0};  // where the held icon stood when it was picked up
};

}  // namespace game
