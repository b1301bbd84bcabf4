#pragma once
// How the executable (and end-to-end tests) start the game on an engine.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

struct GameConfig {
  std::string dataDir = "data";        // private writable storage (working database, consent, logs)
  std::string contentDir = "content";  // the built content folder
  std::string adsMode = "fill";        // "fill", "nofill" or "error"
  // Start straight in this level (world, level) after the boot instead of the menu.
  std::optional<std::pair<int, int>> startLevel;
  // Start in the sandbox after the boot instead of the menu.
  bool startSandbox = false;
};

// The interface texts of every language below the content folder, compiled from content/strings.
inline constexpr std::string_view kStringTablePath = "strings/strings.tsv";

// Registers every scene of the game and loads the boot scene.
void InstallGame(engine::Engine& engine, const GameConfig& config);
// Where the working database lives for this configuration.
std::string WorkingDatabasePath(const GameConfig& config);

enum class ProgressCommand;
// --export-progress / --import-progress on this configuration's data folder: 0, or 2 with
// the reason on `err`.
int RunProgressCommand(const GameConfig& config, ProgressCommand command, const std::string& file,
                       std::ostream& out, std::ostream& err);

}  // namespace game
