#pragma once
// The pieces the menu scene is built from, shared by its layout files.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "game/kit/SceneKit.h"

namespace engine {
class GameObject;
}

namespace game {

struct MenuView;

namespace menu_layout {

// An interface text by string id in the player's language.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                       engine::Vec2 position, engine::Vec2 size, kit::TextLook look = {});
// A dimmed full-screen panel (hidden) that the back key closes.
engine::FadingPanel* AddDialog(engine::GameObject* parent, const std::string& name);
// A dimmed panel holding a claim: the back key taps its claim button rather than lose it.
engine::FadingPanel* AddClaimDialog(engine::GameObject* parent, const std::string& name);
// The claim button of a claim dialog; it also closes the dialog.
engine::Button* AddClaimButton(engine::FadingPanel* dialog, const std::string& name, engine::Vec2 position);
// A close button in a dialog's corner.
engine::Button* AddCloseButton(engine::GameObject* dialog, const std::string& name,
                               engine::FadingPanel* panel, engine::Vec2 position);

// One map per world with its pins; safe pins open `codePanel`.
void BuildMaps(engine::GameObject* canvas, MenuView& menu, engine::FadingPanel* codePanel);
// The code panel a safe pin opens.
engine::FadingPanel* BuildSafeCodePanel(engine::GameObject* canvas);
// The keypad (opened by the safe button) and the claim panel of an opened safe.
void BuildKeypad(engine::GameObject* canvas, engine::Button* safeButton);
void BuildRewardPanel(engine::GameObject* canvas, MenuView& menu);
void BuildSettingsPanel(engine::GameObject* canvas, MenuView& menu, engine::Button* settingsButton);

}  // namespace menu_layout
}  // namespace game
