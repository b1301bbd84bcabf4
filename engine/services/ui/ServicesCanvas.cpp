#include "engine/services/ui/ServicesCanvas.h"

#include "engine/core/Engine.h"
#include "engine/services/ui/AdOverlay.h"
#include "engine/services/ui/ConsentDialogs.h"
#include "engine/services/ui/ReviewDialog.h"
#include "engine/ui/Canvas.h"

namespace engine::services::ui {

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

}  // namespace engine::services::ui
