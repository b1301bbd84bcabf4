// The sandbox's first-visit help: two of the player's own items and a hand showing the drag.
#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/kit/SceneKit.h"
#include "game/sandbox/SandboxHelp.h"
#include "game/scenes/SandboxSceneParts.h"

namespace game::sandbox_scene {

using namespace kit;

void BuildSandboxHelpPanel(engine::GameObject* canvas) {
  engine::FadingPanel* panel = AddPanel(canvas, "sandboxHelp");
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", {0.05f, 0.02f, 0.1f, 0.7f}, true);
  AddParchment(p, "parchment", {0, 0}, {640, 780});
  AddImage(p, "ribbon", "ui/ribbon", {0, 380}, {560, 120});
  AddText(p, "title", Localized("sandboxHelpTitle"), {0, 386}, {440, 72}, {44});

  std::vector<std::string> items;
  if (BootScene* boot = BootScene::Instance())
    for (const StartIconsSandbox& item : boot->DBGetSandboxStartIconsCollected()) items.push_back(item.Label);
  if (items.size() >= 2) {
    AddImage(p, "helpFrom", "icons/" + items[0], {-170, 200}, {140, 140});
    AddImage(p, "helpArrow", "ui/icon_next", {0, 200}, {90, 90})->color = kTextDark;
    AddImage(p, "helpTo", "icons/" + items[1], {170, 200}, {140, 140});
    engine::Image* hand = AddImage(p, "helpHand", "game/hand", {-150, 165}, {90, 135});
    hand->gameObject()->transform().pivot = {0.373f, 0.964f};
  }
  AddText(p, "text", Localized("sandboxHelpText"), {0, -115}, {540, 230}, OnParchment(32));
  engine::Button* ok = AddWideButton(p, "btnSandboxHelpOk", "green", {0, -300}, 300, Localized("ok"));
  // On an object that is active from the start, so it can open the hidden panel.
  auto* help = Node(canvas, "sandboxHelpControl")->AddComponent<SandboxHelp>();
  help->panel = panel;
  help->btn = ok;
}

}  // namespace game::sandbox_scene
