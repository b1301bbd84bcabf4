#include "game/platform/ServicesCanvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/platform/AdOverlay.h"
#include "game/platform/ConsentDialogs.h"
#include "game/platform/ReviewDialog.h"

namespace game::platform {

using namespace engine;
using namespace engine::services;

void BackKeyGuard::Update() {
  // An open dialog or ad keeps the back key from the scene below it.
  for (GameObject* layer : gameObject()->children())
    if (layer->activeSelf()) {
      engine().input.ConsumeBackKey();
      return;
    }
}

GameObject* InstallServicesUi(Engine& engine) {
  if (GameObject* existing = engine.FindAnywhere("servicesCanvas")) return existing;
  GameObject* canvas = CreateCanvas(engine, "servicesCanvas", kServicesSortingOrder);
  engine.DontDestroyOnLoad(canvas);
  ReviewDialog::Create(canvas);
  ConsentDialogs::Create(canvas);
  AdOverlay::Create(canvas);  // last: an ad covers any dialog
  canvas->AddComponent<BackKeyGuard>();
  return canvas;
}

}  // namespace game::platform
