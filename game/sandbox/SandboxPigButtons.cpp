/*
 * Connects each button of the pig panel, and the one that offers an advertisement, to its
 * SandboxManager method; no game state is kept here.
 */
#include "game/sandbox/SandboxPigButtons.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
// Wires the button on `self`'s object to `action` on the live controller.
template <class Action>
void Wire(engine::Behaviour* self, engine::Button* button, Action action) {
  if (!button) return;
  button->onClick.AddListener(self, [action] {
    // The manager is looked up at each click, not captured at Start, so start order does not
    // matter and a click without a manager does nothing.
    if (SandboxManager* manager = SandboxManager::Instance()) action(*manager);
  });
}
}  // namespace

void ButtonPig::Start() {
  Wire(this, gameObject()->GetComponent<engine::Button>(), [](SandboxManager& m) { m.OnPig(); });
}

void ButtonPigRetry::Start() {
  Wire(this, gameObject()->GetComponent<engine::Button>(), [](SandboxManager& m) { m.OnPigRetry(); });
}

void ButtonSandboxReturn::Start() {
  Wire(this, gameObject()->GetComponent<engine::Button>(), [](SandboxManager& m) { m.OnPigReturn(); });
}

void ButtonSandboxWatchAd::Start() {
  Wire(this, btn.get(), [](SandboxManager& m) { m.ShowRewarded(); });
}

}  // namespace game
