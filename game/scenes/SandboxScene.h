#pragma once
// The sandbox scene (build index 4): board, shelf, counters and panels.
namespace engine {
class Engine;
}

namespace game {

// Builds the sandbox scene's objects and wires them to its controller.
void BuildSandboxScene(engine::Engine& engine);

}  // namespace game
