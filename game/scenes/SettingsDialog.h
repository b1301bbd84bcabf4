#pragma once
// The dialogs of the settings: a dimmed layer, a parchment body under a ribbon with the title,
// closed by the back key. The body sits in `<name>Room`, whose top the title keeps to, so a
// dialog may change its height.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class FadingPanel;
class GameObject;
}  // namespace engine

namespace game {

// Hidden until shown; `bodySize` and `bodyY` place the room.
engine::FadingPanel* AddSettingsDialog(engine::GameObject* parent, const std::string& name, const std::string& title,
                                       engine::Vec2 bodySize, float bodyY = 0);
// The room of a dialog made by AddSettingsDialog.
engine::GameObject* DialogRoom(engine::FadingPanel* dialog);
// Keeps `object` placed from the top centre of its parent (a room's top edge); returns it.
engine::GameObject* AtTop(engine::GameObject* object);

}  // namespace game
