#pragma once
// The boot scene (build index 0): splash screen and the application object.
#include <string>

#include "game/boot/StorageNoticeSink.h"

namespace engine {
class Engine;
}

namespace game {

struct BootSettings {
  std::string shippedDatabasePath;
  std::string workingDatabasePath;
  StorageNoticeSink storageNotices;
};

void BuildBootScene(engine::Engine& engine, const BootSettings& settings);

}  // namespace game
