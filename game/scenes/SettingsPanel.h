#pragma once
// The settings panel (language, music, privacy policy, privacy options, ad consent) and the
// consent panel it opens, for any scene to place over its own layout.
#include <vector>

#include "game/menu/SettingsButtons.h"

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
  std::vector<LanguageMark> languageMarks;  // one per language of the string tables
  engine::Button* sound = nullptr;
  engine::Button* btnEffects = nullptr;
};

// Builds both panels under `parent`, hidden unless `shown` (the settings panel): a button for
// each language of the string tables, with the marks and the music button showing the
// stored settings.
SettingsPanel BuildSettingsPanel(engine::GameObject* parent, bool shown = false);

}  // namespace game
