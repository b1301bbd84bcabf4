/*
 * Builds the one canvas that carries the review, consent and ad interfaces, and keeps it across
 * scene changes.
 */
#include "engine/services/ui/ServicesCanvas.h"

#include "engine/core/Engine.h"
#include "engine/services/ui/AdOverlay.h"
#include "engine/services/ui/ConsentDialogs.h"
#include "engine/services/ui/ReviewDialog.h"
#include "engine/ui/Canvas.h"

namespace engine::services::ui {

GameObject* InstallServicesUi(Engine& engine) {
  // Makes repeated calls harmless: a second canvas would register a second set of dialogs with the
  // services.
  if (GameObject* existing = engine.FindAnywhere("servicesCanvas")) return existing;
  GameObject* canvas = CreateCanvas(engine, "servicesCanvas", kServicesSortingOrder);
  engine.DontDestroyOnLoad(canvas);
  ReviewDialog::Create(canvas);
  ConsentDialogs::Create(canvas);
  AdOverlay::Create(canvas);  // last: an ad covers any dialog
  return canvas;
}

}  // namespace engine::services::ui
