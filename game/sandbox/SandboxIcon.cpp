/*
 * Times the selected window and passes contacts made inside it to SandboxManager::CheckConnection;
 * setting isSelected again opens a new window.
 */
#include "game/sandbox/SandboxIcon.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/sandbox/SandboxManager.h"

namespace game {

void SandboxIcon::Update() {
  if (isSelected) time += engine().time.deltaTime;
  // With 0.04 s frames the window closes on the third, at 0.12.
  if (time >= delay) {
    isSelected = false;
    time = 0;
  }
}

void SandboxIcon::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!isSelected || !other) return;
  if (SandboxManager* manager = SandboxManager::Instance())
    manager->CheckConnection(gameObject(), other->gameObject());
}

}  // namespace game
