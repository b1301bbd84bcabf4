#pragma once
// The flags of tinker-anvil, parsed without side effects (tests feed argument lists).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/CanvasMetrics.h"
#include "engine/core/Dates.h"

namespace app {

struct AppOptions {
  bool headless = false;
  std::string dataDir;     // empty: the platform's private storage
  std::string contentDir;  // empty: the content folder next to the executable
  std::optional<engine::ClockSetting> date;
  uint64_t seed = 0;           // 0: seeded from the clock
  std::string systemLanguage;  // empty: the engine's default
  bool systemReducedMotion = false;  // the device asks for reduced motion
  std::string ads = "fill";    // fill, nofill or error
  engine::Platform platform = engine::Platform::Android;
  int width = 720, height = 1280;
  std::optional<engine::Insets> safeArea;  // unsafe edges in canvas units, for tests
  std::string script;                        // a file, "-" for standard input, empty for none
  std::string outputDir;                     // where a script's relative shot/dump files go
  std::optional<std::pair<int, int>> level;  // world, level
  bool sandbox = false;                      // start in the sandbox
  std::optional<long long> frames;
  std::string exportProgress;  // write the progress file here and exit
  std::string importProgress;  // load the progress file from here and exit
  bool help = false;
};

struct CommandLine {
  std::optional<AppOptions> options;  // set when the arguments are valid
  std::string error;                  // why they are not
};

// Parses the arguments after the program name. Accepts "--flag value" and "--flag=value".
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The --help text.
std::string UsageText();

}  // namespace app
