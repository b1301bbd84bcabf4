#pragma once
// The question before loading a progress file and the notice of what came of a save or a
// load, over the settings panel.
namespace engine {
class Button;
class FadingPanel;
class GameObject;
}  // namespace engine

namespace game {

class ProgressFileDialogs;

struct ProgressPanels {
  ProgressFileDialogs* dialogs = nullptr;
  // The settings rows' buttons that save and load.
  void Wire(engine::Button* save, engine::Button* load);
};

// Builds both panels under `parent` (hidden); the settings panel `settings` carries their control.
ProgressPanels BuildProgressPanels(engine::GameObject* parent, engine::FadingPanel* settings);

}  // namespace game
