/*
 * Builds the common frame of a settings dialog: a fading panel holds a shade and a room, and the
 * parchment, ribbon and title hang inside the room. The room is named after its panel and
 * DialogRoom finds it again by that name, so renaming either object later breaks the lookup.
 */
#include "game/scenes/SettingsDialog.h"

#include "game/kit/SceneKit.h"
#include "game/menu/SettingsButtons.h"

namespace game {
namespace {
using namespace kit;
constexpr engine::Color kShade{0, 0, 0, 0.55f};
constexpr float kRibbonWidth = 440;
}  // namespace

engine::GameObject* AtTop(engine::GameObject* object) {
  // Both anchors on one point leave the size alone while the position follows the parent's top
  // edge.
  object->transform().anchorMin = object->transform().anchorMax = {0.5f, 1};
  return object;
}

engine::FadingPanel* AddSettingsDialog(engine::GameObject* parent, const std::string& name, const std::string& title,
                                       engine::Vec2 bodySize, float bodyY) {
  engine::FadingPanel* panel = AddPanel(parent, name);
  engine::GameObject* root = panel->gameObject();
  AddShade(root, name + "Shade", kShade, true);
  engine::GameObject* room = Node(root, name + "Room", {0, bodyY}, bodySize);
  AddParchment(room, name + "Body", {0, 0}, {})->gameObject()->transform().StretchToParent();
  // A ribbon short enough to leave the corner to a close button.
  AtTop(AddImage(room, name + "Ribbon", "ui/ribbon", {0, -10}, {kRibbonWidth, 120})->gameObject());
  AtTop(AddText(room, name + "Title", Localized(title), {0, -4}, {kRibbonWidth - 90, 72}, {44})->gameObject());
  root->AddComponent<BackKeyClosesPanel>();
  return panel;
}

engine::GameObject* DialogRoom(engine::FadingPanel* dialog) {
  return dialog->gameObject()->Find(dialog->gameObject()->name + "Room");
}

}  // namespace game
