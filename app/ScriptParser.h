#pragma once
// One line of an automation script, parsed but not carried out.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace app {

enum class ScriptOp {
  Wait,
  Frames,
  TapName,
  TapPoint,
  DragNames,
  DragPoints,
  // A drag in steps, so a script can look at the screen mid-drag.
  PressName,
  PressPoint,
  MoveName,
  MovePoint,
  Release,
  Back,
  // What a press at a point or an object's centre would reach: the check a test makes before
  // pressing for real.
  HitName,
  HitPoint,
  Shot,
  Dump,
  Sql,
  // What the game takes as today from now on (a run over several days).
  Date,
  Quit
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Quit;
  float seconds = 0;        // wait; drag duration
  long long frames = 0;     // frames
  std::string name, name2;  // tap / drag targets (object name or path suffix)
  engine::Vec2 from, to;    // tap point; drag points (screen pixels, or canvas units)
  // The points are canvas units from the top-left corner of the layout (Xu Yu; a negative one
  // from its right or bottom edge), so a script reaches the same spot on any screen.
  bool inUnits = false;
  std::string argument;     // shot / dump file ("-" for standard output), sql query, date
};

inline constexpr float kDefaultDragSeconds = 0.3f;
// One hour of game time: longer waits are mistakes (1e30 would overflow, 1e9 never end).
inline constexpr float kMaxScriptSeconds = 3600;
// Longer lines are refused rather than read into memory without end (a script of /dev/zero).
inline constexpr size_t kMaxScriptLine = 64 * 1024;

struct ParsedLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines, and on error
  std::string error;                     // set when the line is not a valid command
};

// Parses one line. Blank lines and lines starting with '#' are no command and no error.
ParsedLine ParseScriptLine(std::string_view line);

}  // namespace app
