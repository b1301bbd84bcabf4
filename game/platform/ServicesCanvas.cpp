/*
 * Sets up one canvas that survives scene loads and gives it the dialogs through which the engine's
 * services talk to the player.
 */
#include "game/platform/ServicesCanvas.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/platform/AdOverlay.h"
#include "game/platform/ConsentDialogs.h"
#include "game/platform/ReviewDialog.h"

namespace game::platform {

using namespace engine;
using namespace engine::services;

GameObject* InstallServicesUi(Engine& engine) {
  // A repeated call returns the canvas already there instead of building and registering a second
  // set.
  if (GameObject* existing = engine.FindAnywhere("servicesCanvas")) return existing;
  GameObject* canvas = CreateCanvas(engine, "servicesCanvas", kServicesSortingOrder);
  engine.DontDestroyOnLoad(canvas);
  ReviewDialog::Create(canvas);
  ConsentDialogs::Create(canvas);
  AdOverlay::Create(canvas);  // last: an ad covers any dialog
  return canvas;
}

}  // namespace game::platform
