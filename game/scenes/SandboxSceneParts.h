#pragma once
// Builders shared by the sandbox scene's files: the dropping panels and the panels of the
// recipe book, hints and the pig.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class FadingPanel;
class GameObject;
}  // namespace engine

namespace game {

class SandboxManager;

namespace sandbox_scene {

// A panel that drops in from local y 900 to 540: its body hangs `below` units under that.
engine::FadingPanel* BuildDropPanel(engine::GameObject* canvas, const std::string& name, engine::Vec2 size,
                                    float below);
// The hint panel ("chItem1".."chItem3", "chTxt1".."chTxt3") and its close control.
void BuildHintPanel(engine::GameObject* canvas, SandboxManager& sm);
// The recipe book, opened by `opener`.
void BuildBookPanel(engine::GameObject* canvas, SandboxManager& sm, engine::Button* opener);
// The pig panel: the pig, its label, the cloud and the result with retry and return.
void BuildPigPanel(engine::GameObject* canvas, SandboxManager& sm);

}  // namespace sandbox_scene
}  // namespace game
