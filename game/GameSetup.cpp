/*
 * Wires the game onto an engine: content reading and texts first, then the services and their
 * interface, then the scenes, of which the boot scene is loaded at once. A start option does not
 * skip the boot; it replaces the step that would open the menu. The progress command uses the same
 * database paths but needs no engine.
 */
#include "game/GameSetup.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/boot/ProgressCommand.h"
#include "game/database/ContentPaths.h"
#include "game/platform/ServicesCanvas.h"
#include "game/platform/StorageNotices.h"
#include "game/scenes/BootSceneLayout.h"
#include "game/scenes/CollectionScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SandboxScene.h"

namespace game {
void InstallGame(engine::Engine& engine, const GameConfig& config) {
  // With an error_code, a folder that cannot be created does not throw here; one that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  engine.resources.SetContentDir(config.contentDir);
  // Content goes through the installed file layer (an app archive, a browser package).
  auto readContent = [&engine](const std::string& file, std::string& bytes) {
    // The engine is captured by reference, so it has to outlive every holder of this reader.
    return engine.resources.Read(file, bytes);
  };
  // Without the table the game still runs; its texts show their keys.
  engine.localization.LoadStrings((std::filesystem::path(config.contentDir) / kStringTablePath).string(),
                                  readContent);
  // Platform services: answers and events in the data folder, the ad account from content.
  engine.services.Configure({config.dataDir,
                             (std::filesystem::path(config.contentDir) / "settings" / "ads.ini").string(),
                             readContent, config.adsMode});
  game::platform::InstallServicesUi(engine);

  BootSettings boot{(std::filesystem::path(config.contentDir) / kShippedDatabasePath).string(),
                    WorkingDatabasePath(config), platform::StorageNotices::InstallSink(engine)};
  // The settings are captured by value because the builder outlives this function's local.
  engine.scenes.Register(kSceneBoot, "Boot", [boot](engine::Engine& e) { BuildBootScene(e, boot); });
  engine.scenes.Register(kSceneMenu, "Menu", BuildMenuScene);
  engine.scenes.Register(kSceneLevel, "Level", BuildLevelScene);
  engine.scenes.Register(kSceneCollection, "Collection", BuildCollectionScene);
  engine.scenes.Register(kSceneSandbox, "Sandbox", BuildSandboxScene);
  engine.scenes.LoadSceneNow(kSceneBoot);

  // The boot object exists only after the load above. Setting afterBoot this late still works,
  // because LoadMenu reads it after a wait of 1.5 seconds.
  if (config.startSandbox) {
    if (BootScene* bootScene = BootScene::Instance())
      bootScene->afterBoot = [](BootScene& b) { b.engine().scenes.LoadScene(kSceneSandbox); };
  }
  // Runs after the sandbox option, so when both are set the level replaces the sandbox as the
  // destination.
  if (config.startLevel) {
    // Plain copies: lambdas cannot capture structured bindings on every compiler we build with.
    const int world = config.startLevel->first, level = config.startLevel->second;
    if (BootScene* bootScene = BootScene::Instance()) {
      bootScene->afterBoot = [world, level](BootScene& b) {
        // The upper bound is tested first: with three worlds, 3 ends the run here and is never
        // used to look up a level table.
        if (world >= b.WorldCount()) {
          engine::LogError("--level " + std::to_string(world) + ":" + std::to_string(level) + ": the worlds are 0 to " +
                           std::to_string(b.WorldCount() - 1));
          b.engine().application.Quit(2);
          return;
        }
        // Counts through the explicit world number, so the current world stays unchanged until
        // both numbers have passed.
        int count = b.DBGetLevelCount(world);
        if (level < 1 || level > count) {
          engine::LogError("--level " + std::to_string(world) + ":" + std::to_string(level) + ": world " +
                           std::to_string(world) + " has levels 1 to " + std::to_string(count));
          b.engine().application.Quit(2);
          return;
        }
        // World and level are stored before the scene is requested, since the per-world queries
        // choose their tables by the current world.
        b.SetWorld(world);
        b.SetCurrentlevel(level);
        b.engine().scenes.LoadScene(kSceneLevel);
      };
    }
  }
}

std::string WorkingDatabasePath(const GameConfig& config) {
  return (std::filesystem::path(config.dataDir) / kWorkingDatabaseName).string();
}

int RunProgressCommand(const GameConfig& config, ProgressCommand command, const std::string& file,
                       std::ostream& out, std::ostream& err) {
  // This command runs without InstallGame, so it has to create the data folder itself.
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  // The braced paths select the other overload, so this is not a recursive call.
  return RunProgressCommand(
      command, {(std::filesystem::path(config.contentDir) / kShippedDatabasePath).string(), WorkingDatabasePath(config), file},
      out, err);
}

}  // namespace game
