#pragma once
// The boot scene (build index 0): splash screen and the application object.
#include <string>

namespace engine {
class Engine;
}

namespace game {

struct BootSettings {
  std::string shippedDatabasePath;
  std::string workingDatabasePath;
};

void BuildBootScene(engine::Engine& engine, const BootSettings& settings);

}  // namespace game
