#pragma once
// The settings panel (language, music, privacy policy, privacy options, ad consent) and the
// consent panel it opens, for any scene to place over its own layout.
namespace engine {
class Button;
class FadingPanel;
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct SettingsPanel {
  engine::FadingPanel* canvasSettings = nullptr;
  engine::FadingPanel* panelRODO = nullptr;
  engine::Image* selectedEN = nullptr;
  engine::Image* selectedPL = nullptr;
  engine::Button* sound = nullptr;
};

// Builds both panels under `parent`, hidden unless `shown` (the settings panel), with the
// language marks and the music button showing the stored settings.
SettingsPanel BuildSettingsPanel(engine::GameObject* parent, bool shown = false);

}  // namespace game
