#include "game/GameSetup.h"

#include <filesystem>

#include "engine/core/Engine.h"

namespace game {

void InstallGame(engine::Engine& engine, const GameConfig& config) {
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  engine.resources.SetContentDir(config.contentDir);
  // The scenes of the game are registered here as they are written.
  engine.scenes.Register(0, "Boot", [](engine::Engine& e) { e.CreateObject("Boot"); });
  engine.scenes.LoadSceneNow(0);
}

std::string WorkingDatabasePath(const GameConfig& config) {
  return (std::filesystem::path(config.dataDir) / "tinker-anvil.db").string();
}

}  // namespace game
