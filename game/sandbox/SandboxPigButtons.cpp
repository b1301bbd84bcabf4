#include "game/sandbox/SandboxPigButtons.h"

#include "engine/core/GameObject.h"
#include "game/boot/GenericButtons.h"
#include "game/sandbox/SandboxManager.h"

namespace game {

void ButtonPig::Start() {
  OnTapController<SandboxManager>(this, gameObject()->GetComponent<engine::Button>(),
                                  [](SandboxManager& m) { m.OnPig(); });
}

void ButtonPigRetry::Start() {
  OnTapController<SandboxManager>(this, gameObject()->GetComponent<engine::Button>(),
                                  [](SandboxManager& m) { m.OnPigRetry(); });
}

void ButtonSandboxReturn::Start() {
  OnTapController<SandboxManager>(this, gameObject()->GetComponent<engine::Button>(),
                                  [](SandboxManager& m) { m.OnPigReturn(); });
}

void ButtonSandboxWatchAd::Start() {
  OnTapController<SandboxManager>(this, btn, [](SandboxManager& m) { m.ShowRewarded(); });
}

}  // namespace game
