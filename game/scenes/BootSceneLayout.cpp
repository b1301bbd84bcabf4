#include "game/scenes/BootSceneLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BootScene.h"
#include "game/parts/LoaderLayout.h"
#include "game/scenes/SceneKit.h"

namespace game {

void BuildBootScene(engine::Engine& engine, const BootSettings& settings) {
  using namespace kit;
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  AddImage(canvas, "background", "boot/background", {}, {1080, 1920});
  AddImage(canvas, "title", "boot/title", {0, 190}, {560, 460});
  AddText(canvas, "titleText", Localized("title"), {0, -110}, {700, 120}, {92, kGold, 5});
  AddText(canvas, "tagline", Localized("tagline"), {0, -200}, {640, 60}, {38, kTextLight, 3});
  engine::GameObject* loaderBar = BuildLoaderBar(canvas, -430);

  engine::GameObject* errorPanel = Stretched(canvas, "errorPanel");
  AddShade(errorPanel, "shade", {0.05f, 0.02f, 0.1f, 0.8f}, true);
  AddParchment(errorPanel, "parchment", {0, -40}, {600, 360});
  AddText(errorPanel, "message", Localized("dbError"), {0, -40}, {520, 260}, OnParchment(36));
  errorPanel->SetActive(false);

  engine::GameObject* bootObject = engine.CreateObject("BootScene");
  auto* boot = bootObject->AddComponent<BootScene>();
  boot->loaderBar = loaderBar;
  boot->errorPanel = errorPanel;
  boot->shippedDatabasePath = settings.shippedDatabasePath;
  boot->workingDatabasePath = settings.workingDatabasePath;
}

}  // namespace game
