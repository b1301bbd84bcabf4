#include "game/sandbox/SandboxMove.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/SandboxTap.h"

namespace game {

void SandboxMove::TakeFromShelf(const std::string& slotName, engine::Vec2 at) {
  if (icon) return;
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager) return;
  if (scrollRect) {
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
  }
  mousePos = at;
  icon = manager->CreateIcon(slotName, at);
  manager->PlaySound("sounds/pickup");
  Hold();
}

void SandboxMove::Update() {
  engine::Input& input = engine().input;
  if (input.GetPointerDown()) pressOnBoard_ = !engine().events.IsPointerOverUI();
  if (input.GetPointer()) {
    mousePos = engine().ScreenToWorld(input.PointerPosition());
    if (!icon && pressOnBoard_) {
      engine::Collider2D* under = engine().physics.OverlapPoint(mousePos);
      col = under;
      // Shelf slots come out of the shelf by their own drag; "blank" is scenery.
      if (under && under->gameObject()->name != "blank" &&
          under->gameObject()->name.find("scroll_") == std::string::npos) {
        icon = under->gameObject();
        pickedAt_ = icon->transform().Position();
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
  if (auto* body = held->GetComponent<engine::Rigidbody2D>()) body->simulated = false;
  held->SetAsLastSibling();
  held->transform().SetPosition({mousePos.x, mousePos.y, 0});
}

void SandboxMove::Settle(engine::GameObject* held) {
  if (auto* selected = held->GetComponent<SandboxIcon>()) selected->isSelected = true;
  if (auto* body = held->GetComponent<engine::Rigidbody2D>()) body->simulated = true;
  if (held->transform().Position().y < SandboxManager::kShelfLine) held->engine().Destroy(held);
}

void SandboxMove::Release() {
  SandboxTap* tap = SandboxTap::Instance();
  if (tap && pressOnBoard_ && engine().events.ReleasedAsTap()) {
    // A tap moves nothing: the icon waits where it stood for the next tap.
    engine::GameObject* tapped = icon.get();
    if (tapped) {
      tapped->transform().SetPosition(pickedAt_);
      if (auto* body = tapped->GetComponent<engine::Rigidbody2D>()) body->simulated = true;
    }
    tap->OnBoardTap(tapped);
  } else if (engine::GameObject* held = icon.get()) {
    if (tap && held == tap->selected()) tap->LetGo();
    Settle(held);
  }
  icon = nullptr;
  pressOnBoard_ = false;
  if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace game
