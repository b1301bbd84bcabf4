#pragma once
// Builders shared by the sandbox scene's files: the dropping panels and the panels of the
// recipe book, hints and the pig.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class FadingPanel;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct SandboxView;

namespace sandbox_scene {

// A panel that drops in from local y 900 to 540: its body hangs `below` units under that.
engine::FadingPanel* BuildDropPanel(engine::GameObject* canvas, const std::string& name, engine::Vec2 size,
                                    float below);
// A recipe on a panel: ingredient + ingredient = result, each picture on a slot plate with
// its name below. Named `prefix` + "Plate", "Item" and "Txt" with 1..3; `y` is the pictures'
// centre, `captionBelow` how far under it the names sit.
struct RecipeRow {
  std::array<engine::Image*, 3> items;
  std::array<engine::Text*, 3> texts;
};
RecipeRow BuildRecipeRow(engine::GameObject* panel, const std::string& prefix, float y, float ingredientSize,
                         float resultSize, float captionBelow);
// The hint panel ("chItem1".."chItem3", "chTxt1".."chTxt3") and its close control.
void BuildHintPanel(engine::GameObject* canvas, SandboxView& view);
// The recipe book, opened by `opener`.
void BuildBookPanel(engine::GameObject* canvas, SandboxView& view, engine::Button* opener);
// The pig panel: the pig, its label, the cloud and the result with retry and return.
void BuildPigPanel(engine::GameObject* canvas, SandboxView& view);
// The how-to-play panel of the first visit, with what opens it.
void BuildSandboxHelpPanel(engine::GameObject* canvas);

}  // namespace sandbox_scene
}  // namespace game
