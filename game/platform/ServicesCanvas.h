#pragma once
// The services' own UI layer: one canvas kept across scene loads and drawn above every
// scene, holding the ad overlay, the consent and privacy dialogs and the review dialog.
// Drawn on top, an open one takes the back key before the scene.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::platform {

// Above any scene canvas.
inline constexpr int kServicesSortingOrder = 1000;

// Creates the canvas "servicesCanvas" with every dialog and registers them with the
// engine's services. Call once per engine; returns the canvas.
engine::GameObject* InstallServicesUi(engine::Engine& engine);

}  // namespace game::platform
