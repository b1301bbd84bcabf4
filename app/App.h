#pragma once
// The executable's run: window or headless, the frame loop, scripts, the exit status.
#include <string>
#include <vector>

namespace app {

// Parses the arguments (after the program name), runs the game and returns the exit
// status: 0 done, 1 the game could not start, 2 bad flags or a failed script line.
int RunApp(const std::vector<std::string>& args);

}  // namespace app
