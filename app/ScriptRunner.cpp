/*
 * Plays script commands against a live engine by feeding it pointer and key input and stepping
 * frames so the game can react. RunScript and RunInteractive read lines and pass them to RunLine,
 * which parses them and hands the command to Run. An empty string means success throughout, and
 * any other text is the error. All game time passes through StepFrames, which sets finished_ when
 * the game or window ends the run. From then on no frame is stepped and no further line is carried
 * out.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/ReadOnlyQuery.h"
#include "app/SceneDump.h"
#include "app/ScreenGeometry.h"
#include "engine/Engine.h"

namespace app {
namespace {

constexpr float kFrame = 1.f / 60;

// Rounds to the nearest frame: 0.3 s gives 18 frames, and 0.004 s gives none.
long long FramesFor(float seconds) { return std::llround(seconds / kFrame); }

// Reads up to the next line break. Stops as soon as a line passes kMaxScriptLine, so an
// endless line never fills memory; `tooLong` tells the caller, the rest stays unread.
bool ReadScriptLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  // Reading straight from the buffer leaves the stream's state flags untouched, so the end of
  // input has to be set by hand below.
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    if (c == '\n') return true;
    // A line of exactly kMaxScriptLine characters still passes. The character that goes over is
    // consumed but is not the line break, so SkipRestOfLine still finds that break ahead.
    if (line.size() == kMaxScriptLine) {
      tooLong = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line break is still returned. Only a read that finds nothing at all
  // counts as the end.
  if (!any) in.setstate(std::ios::eofbit | std::ios::failbit);
  return any;
}

// After a line that was too long: drops what is left of it.
void SkipRestOfLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

std::string LineTooLong() { return "line longer than " + std::to_string(kMaxScriptLine) + " characters"; }

void MakeParentFolder(const std::string& file) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // The error code keeps this from throwing. In Dump, a folder that could not be made shows up as
  // a failed write.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, ScriptHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

bool ScriptRunner::StepFrames(long long frames) {
  for (long long i = 0; i < frames && !finished_; ++i) {
    // Without a hook the engine steps itself, and the comma expression then yields true.
    bool keepGoing = hooks_.stepFrame ? hooks_.stepFrame() : (engine_.Step(kFrame), true);
    if (!keepGoing || engine_.application.QuitRequested()) finished_ = true;
  }
  return !finished_;
}

std::string ScriptRunner::Locate(const std::string& name, engine::Vec2& at,
                                 const engine::GameObject** found) const {
  engine::GameObject* object = engine_.FindActive(name);
  if (!object) return "no active object \"" + name + "\"";
  // The position holds for this moment only. An object that moves during later frames is not
  // followed.
  at = ScreenCentreOf(*object);
  if (found) *found = object;
  return "";
}

namespace {
// An object counts as being within itself.
bool Within(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (; object; object = object->parent())
    if (object == ancestor) return true;
  return false;
}
}  // namespace

std::string ScriptRunner::CheckReachable(const engine::GameObject& target, const std::string& name,
                                         engine::Vec2 at) const {
  const engine::GameObject* reached = engine_.events.RaycastScreen(at);
  // Nothing there takes pointer input (an item picked by physics, say): the game decides.
  if (!reached || Within(reached, &target) || Within(&target, reached)) return "";
  return "\"" + name + "\" is covered: a press at its centre would reach " + reached->Path();
}

// Down and up each get a frame of their own, so the game sees the press and the release in
// separate steps.
std::string ScriptRunner::Press(engine::Vec2 at) {
  engine_.input.PointerDown(at);
  StepFrames(1);
  engine_.input.PointerUp(at);
  StepFrames(1);
  return "";
}

std::string ScriptRunner::Hit(engine::Vec2 at, std::ostream& out) const {
  engine::GameObject* reached = engine_.events.RaycastScreen(at);
  out << (reached ? reached->Path() : "nothing") << '\n';
  return "";
}

std::string ScriptRunner::Drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
  engine_.input.PointerDown(from);
  StepFrames(1);
  // The first frame is spent at the start point. MoveTo then sets out from the pointer's current
  // position, which is why it is not given `from`.
  MoveTo(to, seconds);
  engine_.input.PointerUp(to);
  StepFrames(1);
  return "";
}

std::string ScriptRunner::MoveTo(engine::Vec2 to, float seconds) {
  engine::Vec2 from = engine_.input.PointerPosition();
  // At least one step is made, so a move of 0 seconds still reaches its goal. With 0.3 s there are
  // 18 steps, and t runs from 1/18 to 1.
  long long steps = std::max(1LL, FramesFor(seconds));
  for (long long i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    engine_.input.PointerMove(from + (to - from) * t);
    StepFrames(1);
  }
  return "";
}

std::string ScriptRunner::OutputPath(const std::string& file) const {
  std::filesystem::path path(file);
  // An absolute path is used as written, even when an output folder is set.
  if (hooks_.outputDir.empty() || path.is_absolute()) return file;
  return (std::filesystem::path(hooks_.outputDir) / path).string();
}

std::string ScriptRunner::Dump(const std::string& name, std::ostream& out) {
  // Standard output gets the compact form, which keeps the whole dump on a single line for a
  // program reading line by line.
  if (name == "-") {
    out << DumpScene(engine_, false) << '\n';
    return "";
  }
  std::string file = OutputPath(name);
  MakeParentFolder(file);
  std::ofstream f(file, std::ios::binary);
  f << DumpScene(engine_, true);
  return f.good() ? "" : "cannot write " + file;
}

std::string ScriptRunner::Run(const ScriptCommand& command, std::ostream& out) {
  ScriptCommand c = command;
  // Units are converted when the command runs, not when it is parsed, because the result depends
  // on the screen's layout at that time.
  if (c.inUnits) {
    c.from = ScreenPointOfLayout(engine_, c.from);
    c.to = ScreenPointOfLayout(engine_, c.to);
  }
  switch (c.op) {
    case ScriptOp::Wait:
      StepFrames(FramesFor(c.seconds));
      return "";
    case ScriptOp::Frames:
      StepFrames(c.frames);
      return "";
    case ScriptOp::TapPoint:
      return Press(c.from);
    case ScriptOp::TapName: {
      engine::Vec2 at;
      const engine::GameObject* target = nullptr;
      if (std::string error = Locate(c.name, at, &target); !error.empty()) return error;
      // Only a tap by name checks for covering objects. Dragging, pressing and moving by name go
      // straight to the centre.
      if (std::string error = CheckReachable(*target, c.name, at); !error.empty()) return error;
      return Press(at);
    }
    case ScriptOp::DragPoints:
      return Drag(c.from, c.to, c.seconds);
    case ScriptOp::DragNames: {
      engine::Vec2 from, to;
      // Both ends are located before the pointer goes down, so a missing second object leaves no
      // half-done drag behind.
      if (std::string error = Locate(c.name, from); !error.empty()) return error;
      if (std::string error = Locate(c.name2, to); !error.empty()) return error;
      return Drag(from, to, c.seconds);
    }
    case ScriptOp::PressPoint:
      engine_.input.PointerDown(c.from);
      StepFrames(1);
      return "";
    case ScriptOp::PressName: {
      engine::Vec2 at;
      if (std::string error = Locate(c.name, at); !error.empty()) return error;
      engine_.input.PointerDown(at);
      StepFrames(1);
      return "";
    }
    case ScriptOp::MovePoint:
      return MoveTo(c.from, c.seconds);
    case ScriptOp::MoveName: {
      engine::Vec2 to;
      if (std::string error = Locate(c.name, to); !error.empty()) return error;
      return MoveTo(to, c.seconds);
    }
    case ScriptOp::Release:
      // Lets go wherever the last press or move left the pointer.
      engine_.input.PointerUp(engine_.input.PointerPosition());
      StepFrames(1);
      return "";
    case ScriptOp::Back:
      engine_.input.BackKey();
      StepFrames(1);
      return "";
    case ScriptOp::HitPoint:
      return Hit(c.from, out);
    case ScriptOp::HitName: {
      engine::Vec2 at;
      if (std::string error = Locate(c.name, at); !error.empty()) return error;
      return Hit(at, out);
    }
    case ScriptOp::Shot: {
      if (!hooks_.screenshot) return "screenshots are not available here";
      std::string file = OutputPath(c.argument);
      MakeParentFolder(file);
      return hooks_.screenshot(file);
    }
    case ScriptOp::Dump:
      return Dump(c.argument, out);
    case ScriptOp::Sql:
      if (hooks_.databasePath.empty()) return "no working database";
      return RunReadOnlyQuery(hooks_.databasePath, c.argument, out);
    case ScriptOp::Date:
      if (auto setting = engine::ParseClockSetting(c.argument)) engine_.clock.Set(*setting);
      return "";
    case ScriptOp::Quit:
      finished_ = true;
      return "";
  }
  return "unknown command";
}

std::string ScriptRunner::RunLine(std::string_view line, std::ostream& out) {
  ParsedLine parsed = ParseScriptLine(line);
  if (!parsed.error.empty()) return parsed.error;
  // Blank lines and comments succeed without doing anything. After the run has finished, a
  // malformed line still reports its error, but a valid one is not carried out.
  if (!parsed.command || finished_) return "";
  return Run(*parsed.command, out);
}

int ScriptRunner::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  bool tooLong = false;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // script.
  for (int number = 1; !finished_ && ReadScriptLine(in, line, tooLong); ++number) {
    std::string error = tooLong ? LineTooLong() : RunLine(line, out);
    if (!error.empty()) {
      // One write: the log of background work shares the stream and must not split the line.
      err << ("script:" + std::to_string(number) + ": " + error + "\n") << std::flush;
      return 2;
    }
    out.flush();
  }
  return 0;
}

int ScriptRunner::RunInteractive(std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  while (!finished_ && ReadScriptLine(in, line, tooLong)) {
    // Without this, the unread tail of the long line would be taken for the next commands.
    if (tooLong) SkipRestOfLine(in);
    std::string error = tooLong ? LineTooLong() : RunLine(line, out);
    // Every line gets an answer, blank ones included. std::endl flushes it, so a program waiting
    // for the reply is not left hanging on a buffer.
    out << (error.empty() ? "ok" : "error: " + error) << std::endl;
  }
  return 0;
}

}  // namespace app
