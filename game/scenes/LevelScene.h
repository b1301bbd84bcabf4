#pragma once
// The level scene (build index 2): layout and wiring of the level controller.
namespace engine {
class Engine;
}

namespace game {

void BuildLevelScene(engine::Engine& engine);

}  // namespace game
