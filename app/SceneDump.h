#pragma once
// The state of a running game as JSON, for scripts and the programs that drive them.
#include <string>

namespace engine {
class Engine;
}

namespace app {

// {"scene": build index, "frame": frames stepped, "time": game seconds, "objects": [...]}
// with every object in draw order: path, name, active (in the hierarchy), activeSelf,
// rect [x, y, w, h] in screen pixels, opacity (own) and alpha (as drawn), and when
// present text, picture and interactable. `pretty` puts one object per line.
std::string DumpScene(const engine::Engine& engine, bool pretty);

}  // namespace app
