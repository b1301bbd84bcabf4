/*
 * Runs one drag at a time on the sandbox board, with the held icon as the state that every step
 * shares. A drag starts either in Update, from a press on the board, or in TakeFromShelf, which
 * creates the icon first. Hold then pins the icon to the pointer each frame until Release sorts
 * the ending into a tap, handed to SandboxTap, or a drop. A drop goes through Settle and, if the
 * icon survives that, through KeepOnBoard.
 */
#include "game/sandbox/SandboxMove.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "game/sandbox/BoardArea.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/SandboxTap.h"

namespace game {
namespace {

engine::Rect WorldRect(const engine::GameObject& o) {
  return engine::MapRect(o.transform().LocalToWorld(), o.transform().LocalRect());
}

// How far the icon's pictures and name reach from its position.
IconReach ReachOf(const engine::GameObject& icon) {
  // Each side only ever widens, so the result covers all the graphics together. With the icon at x
  // = 2 and a graphic spanning 1.2 to 2.5, left becomes at least 0.8 and right at least 0.5.
  engine::Vec3 at = icon.transform().Position();
  IconReach reach;
  for (const engine::Graphic* g : icon.GetComponentsInChildren<engine::Graphic>()) {
    engine::Rect r = WorldRect(*g->gameObject());
    reach.left = std::max(reach.left, at.x - r.x);
    reach.right = std::max(reach.right, r.x + r.w - at.x);
    reach.below = std::max(reach.below, at.y - r.y);
    reach.above = std::max(reach.above, r.y + r.h - at.y);
  }
  return reach;
}

}  // namespace

void SandboxMove::TakeFromShelf(const std::string& slotName, engine::Vec2 at) {
  // One icon at a time: a second lift would orphan the one already held.
  if (icon) return;
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager) return;
  if (scrollRect) {
    scrollRect->StopMovement();
    // Stays off for the whole drag; Release switches it on again.
    scrollRect->SetEnabled(false);
  }
  mousePos = at;
  icon = manager->CreateIcon(slotName, at);
  manager->PlaySound("sounds/pickup");
  Hold();
}

void SandboxMove::Update() {
  engine::Input& input = engine().input;
  // Decided once, at the press, and kept until Release, so a press that began on the UI never
  // picks up a board icon even if it slides onto the board.
  if (input.GetPointerDown()) pressOnBoard_ = !engine().events.IsPointerOverUI();
  if (input.GetPointer()) {
    mousePos = engine().ScreenToWorld(input.PointerPosition());
    // Tested on every frame of the press, not just the first, so a press on empty board that
    // slides onto an icon picks it up then.
    if (!icon && pressOnBoard_) {
      engine::Collider2D* under = engine().physics.OverlapPoint(mousePos);
      col = under;
      // Shelf slots come out of the shelf by their own drag; "blank" is scenery.
      if (under && under->gameObject()->name != "blank" &&
          under->gameObject()->name.find("scroll_") == std::string::npos) {
        icon = under->gameObject();
        // Must be saved before Hold moves the icon to the pointer; Release puts a merely tapped
        // icon back here.
        pickedAt_ = icon->transform().Position();
        // The finger wins over a nudge or shake still under way.
        engine().tweens.Kill(icon.get());
        if (SandboxManager* manager = SandboxManager::Instance()) manager->PlaySound("sounds/pickup");
      }
    }
    if (icon) Hold();
  }
  if (input.GetPointerUp()) Release();
}

void SandboxMove::Hold() {
  engine::GameObject* held = icon.get();
  if (!held) return;
  // Out of the simulation while held, so it meets nothing on the way; Settle or the tap branch of
  // Release puts it back.
  if (auto* body = held->GetComponent<engine::Rigidbody2D>()) body->simulated = false;
  held->SetAsLastSibling();
  held->transform().SetPosition({mousePos.x, mousePos.y, 0});
}

// The icon is marked and reported as dropped before its body is simulated again, so both are in
// place when contacts can occur. True means the icon has been handed to Destroy and the caller
// should leave it alone. An icon exactly on the shelf line stays.
bool SandboxMove::Settle(engine::GameObject* held) {
  if (auto* selected = held->GetComponent<SandboxIcon>()) selected->isSelected = true;
  if (SandboxManager* manager = SandboxManager::Instance()) manager->OnIconDropped(held);
  if (auto* body = held->GetComponent<engine::Rigidbody2D>()) body->simulated = true;
  SandboxMove* move = Instance();
  float shelfLine = move ? move->ShelfLine() : SandboxManager::kShelfLine;
  if (held->transform().Position().y >= shelfLine) return false;
  held->engine().Destroy(held);
  return true;
}

void SandboxMove::Release() {
  SandboxTap* tap = SandboxTap::Instance();
  // An icon lifted from the shelf fails the pressOnBoard_ test, so it is always treated as a drop
  // and pickedAt_ is not used for it.
  if (tap && pressOnBoard_ && engine().events.ReleasedAsTap()) {
    // A tap moves nothing: the icon waits where it stood for the next tap.
    engine::GameObject* tapped = icon.get();
    if (tapped) {
      tapped->transform().SetPosition(pickedAt_);
      if (auto* body = tapped->GetComponent<engine::Rigidbody2D>()) body->simulated = true;
    }
    tap->OnBoardTap(tapped);
  } else if (engine::GameObject* held = icon.get()) {
    // Compared and cleared before Settle, which may destroy the icon the selection points to.
    if (tap && held == tap->selected()) tap->LetGo();
    if (!Settle(held)) KeepOnBoard(held);
  }
  icon = nullptr;
  pressOnBoard_ = false;
  if (scrollRect) scrollRect->SetEnabled(true);
}

float SandboxMove::ShelfLine() const {
  return shelfLine ? shelfLine->transform().Position().y : SandboxManager::kShelfLine;
}

void SandboxMove::KeepOnBoard(engine::GameObject* held) {
  engine::Vec2 topLeft = engine().ScreenToWorld({0, 0});
  engine::Vec2 bottomRight = engine().ScreenToWorld(
      {static_cast<float>(engine().screenWidth()), static_cast<float>(engine().screenHeight())});
  float top = topLeft.y;
  // The y of a world rect is its lower edge, so the lowest visible bar sets the limit: with the
  // screen's top at 8 and bars ending at 6.5 and 5, the board ends at 5. Hidden bars take no room.
  for (const auto& o : boardTop)
    if (o && o->activeInHierarchy()) top = std::min(top, WorldRect(*o).y);
  engine::Rect board{topLeft.x, ShelfLine(), bottomRight.x - topLeft.x, top - ShelfLine()};
  std::vector<engine::Rect> controls;
  for (const auto& o : boardControls)
    if (o && o->activeInHierarchy()) controls.push_back(WorldRect(*o));
  engine::Vec3 at = held->transform().Position();
  engine::Vec2 rest = RestingPlace({at.x, at.y}, ReachOf(*held), board, controls);
  held->transform().SetPosition({rest.x, rest.y, at.z});
}

}  // namespace game
