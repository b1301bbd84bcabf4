/*
 * Puts together the splash screen in code: background, title art, tagline and loader bar, then a
 * hidden error panel, and last the object that carries BootScene. The widgets come first because
 * the component's BootView part is filled afterwards with pointers to them, along with the two
 * database paths and the notice sink from the settings. It only builds and wires; nothing here
 * starts the loading or decides when the error panel appears.
 */
#include "game/scenes/BootSceneLayout.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/boot/BootScene.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenEdges.h"
#include "game/parts/LoaderLayout.h"
#include "game/platform/Widgets.h"

namespace game {

void BuildBootScene(engine::Engine& engine, const BootSettings& settings) {
  using namespace kit;
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  AddBackground(canvas, "background", "boot/background");
  AddImage(canvas, "title", "boot/title", {0, 190}, {560, 460});
  AddText(canvas, "titleText", Localized("title"), {0, -110}, {700, 120}, {92, kGold, 5});
  AddText(canvas, "tagline", Localized("tagline"), {0, -200}, {640, 60}, {38, kTextLight, 3});
  engine::GameObject* loaderBar = BuildLoaderBar(canvas, -430);

  engine::GameObject* errorPanel = Stretched(canvas, "errorPanel");
  FitDialog(errorPanel);
  AddShade(errorPanel, "shade", {0.05f, 0.02f, 0.1f, 0.8f}, true);
  // Dressed as the game's other dialogs: a parchment card under a red ribbon.
  engine::GameObject* card =
      platform::AddImage(errorPanel, "errorCard", "ui/panel_medium", {0, 0})->gameObject();
  platform::AddRibbon(card, "dbErrorTitle", {0, 290});
  engine::Text* message = platform::AddText(card, "message", "dbErrorFailing", {0, 10}, {520, 340}, 38);
  engine::Text* note = platform::AddText(card, "note", "dbErrorAside", {0, -200}, {520, 110}, 28,
                                         engine::Color::Hex(0x7a5a3a));
  // Note and panel are switched off separately, so showing the panel brings up the message alone;
  // the note needs its own activation.
  note->gameObject()->SetActive(false);
  errorPanel->SetActive(false);

  engine::GameObject* bootObject = engine.CreateObject("BootScene");
  // The component is constructed before its fields are filled, so its constructor cannot rely on
  // them.
  BootView& view = *bootObject->AddComponent<BootScene>();
  view.loaderBar = loaderBar;
  view.errorPanel = errorPanel;
  view.errorMessage = message;
  view.errorNote = note;
  view.shippedDatabasePath = settings.shippedDatabasePath;
  view.workingDatabasePath = settings.workingDatabasePath;
  view.storageNotices = settings.storageNotices;
}

}  // namespace game
