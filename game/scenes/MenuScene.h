#pragma once
// The menu scene (build index 1): world selection.
namespace engine {
class Engine;
}

namespace game {

void BuildMenuScene(engine::Engine& engine);

}  // namespace game
