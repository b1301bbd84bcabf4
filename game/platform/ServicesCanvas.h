#pragma once
// The services' own UI layer: one canvas kept across scene loads and drawn above every
// scene, holding the ad overlay, the consent and privacy dialogs and the review dialog.
#include "engine/core/Behaviour.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::platform {

// Above any scene canvas.
inline constexpr int kServicesSortingOrder = 1000;

// While any of the canvas's dialogs is open, the back key goes to it, not to the scene.
class BackKeyGuard : public engine::Behaviour {
 public:
  void Update() override;
};

// Creates the canvas "servicesCanvas" with every dialog and registers them with the
// engine's services. Call once per engine; returns the canvas.
engine::GameObject* InstallServicesUi(engine::Engine& engine);

}  // namespace game::platform
