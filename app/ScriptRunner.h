#pragma once
// Carries out automation scripts on a running engine. Knows nothing of SDL: the executable
// hands it how to advance a frame and how to take a screenshot, tests hand it their own.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/ScriptParser.h"

namespace engine {
class Engine;
class GameObject;
}

namespace app {

struct ScriptHooks {
  // Advances one frame of 1/60 s; returns false when the run must end (window closed).
  // Unset: engine.Step().
  std::function<bool()> stepFrame;
  // Draws the current frame and writes it as a PNG; returns "" or an error message.
  // Unset: `shot` fails.
  std::function<std::string(const std::string& file)> screenshot;
  // The working database `sql` reads.
  std::string databasePath;
  // Folder that relative `shot` and `dump` files are written to; empty: the current folder.
  std::string outputDir;
};

class ScriptRunner {
 public:
  ScriptRunner(engine::Engine& engine, ScriptHooks hooks);

  // Carries out one line, writing its output to `out`. Returns "" or an error message.
  std::string RunLine(std::string_view line, std::ostream& out);
  std::string Run(const ScriptCommand& command, std::ostream& out);
  // True after `quit`, or once the game or the window ended the run.
  bool finished() const { return finished_; }

  // Plays a whole script; stops at the first line that fails, writing
  // "script:LINE: message" to `err`. Returns the exit status: 0, or 2 after a failure.
  int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
  // Reads lines one at a time; after each prints its output and one line "ok" or
  // "error: message", and goes on after errors until quit or end of input. Returns 0.
  int RunInteractive(std::istream& in, std::ostream& out);

 private:
  bool StepFrames(long long frames);
  std::string Press(engine::Vec2 at);
  // Prints the path of what a press at `at` would reach ("nothing" when nothing takes it).
  std::string Hit(engine::Vec2 at, std::ostream& out) const;
  std::string Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  std::string MoveTo(engine::Vec2 to, float seconds);
  std::string Locate(const std::string& name, engine::Vec2& at,
                     const engine::GameObject** found = nullptr) const;
  // An error when a press at the object's centre would reach something else (a panel over
  // it): a tap that silently went elsewhere would let a script pass for the wrong reason.
  std::string CheckReachable(const engine::GameObject& target, const std::string& name, engine::Vec2 at) const;
  std::string Dump(const std::string& file, std::ostream& out);
  // `file` as written by shot and dump: relative paths land in the output folder.
  std::string OutputPath(const std::string& file) const;

  engine::Engine& engine_;
  ScriptHooks hooks_;
  bool finished_ = false;
};

}  // namespace app
