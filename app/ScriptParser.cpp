/*
 * Turns one script line into a ScriptCommand or an error message, without touching the engine.
 * ParseScriptLine trims the line, splits it into words and picks a parser by the first word.
 * Commands that take either points or names try the points first and fall back to names when a
 * word is not a number. Limits on time and frames are checked here, so a command that comes out of
 * the parser is already within range.
 */
#include "app/ScriptParser.h"

#include <vector>

#include "app/Numbers.h"
#include "engine/core/Dates.h"

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// The words are views into `s`, not copies, so they may be used only while the line's text lives.
// Whatever is kept in a command is copied into a std::string.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

ParsedLine Fail(std::string message) { return {std::nullopt, std::move(message)}; }
ParsedLine Ok(ScriptCommand c) { return {std::move(c), ""}; }

// A coordinate: screen pixels ("120"), or canvas units of the layout ("120u").
std::optional<float> Coordinate(std::string_view word, bool& inUnits) {
  // "120u" yields 120 with inUnits set, and "120" yields 120 without it.
  inUnits = !word.empty() && word.back() == 'u';
  if (inUnits) word.remove_suffix(1);
  return ParseFloat(word);
}

// None tells the caller to try the words as names, while Mixed is an error to report.
enum class Points { None, Read, Mixed };
constexpr const char* kMixedUnits = "a line's points are all pixels (X Y) or all canvas units (Xu Yu)";

// One point (X Y) or two (X1 Y1 X2 Y2) from `w[from]` on into `c`. `c` is left as it was when
// the words are no coordinates (they are names), or mix pixels with units.
Points ReadPoints(const std::vector<std::string_view>& w, size_t from, size_t points, ScriptCommand& c) {
  // Values are collected here first and reach `c` only after every word has passed, so a caller
  // can go on to fill the same command with names.
  float v[4] = {};
  bool inUnits = false, mixed = false;
  for (size_t i = 0; i < 2 * points; ++i) {
    bool units = false;
    auto value = Coordinate(w[from + i], units);
    // A word that is no number wins over mixed units: "10 5u Box 3" gives None, not Mixed.
    if (!value) return Points::None;
    // Each word is compared with the one before it, and the first has none. Once set, `mixed`
    // stays set.
    mixed = mixed || (i > 0 && units != inUnits);
    inUnits = units;
    v[i] = *value;
  }
  if (mixed) return Points::Mixed;
  c.inUnits = inUnits;
  c.from = {v[0], v[1]};
  if (points == 2) c.to = {v[2], v[3]};
  return Points::Read;
}

std::string TooLong(std::string_view what) {
  return std::string(what) + " is limited to " + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
         " seconds of game time";
}

// Reads the optional duration at `index`. When the line ends before it, the default the caller put
// in `c.seconds` stands.
ParsedLine ParseDuration(const std::vector<std::string_view>& w, size_t index, ScriptCommand c) {
  if (index < w.size()) {
    auto s = ParseFloat(w[index]);
    if (!s || *s < 0) return Fail("bad drag duration \"" + std::string(w[index]) + "\"");
    if (*s > kMaxScriptSeconds) return Fail(TooLong("a drag or move"));
    c.seconds = *s;
  }
  return Ok(std::move(c));
}

// tap or hit: NAME or X Y.
ParsedLine ParseTarget(std::string_view verb, std::string_view rest, const std::vector<std::string_view>& w) {
  const bool tap = verb == "tap";
  ScriptCommand c;
  // Only a line of exactly three words can be a point. "tap 10 20" is a point, while "tap Play
  // Button" fails as numbers and becomes a name.
  Points read = w.size() == 3 ? ReadPoints(w, 1, 1, c) : Points::None;
  if (read == Points::Mixed) return Fail(kMixedUnits);
  if (read == Points::Read) {
    c.op = tap ? ScriptOp::TapPoint : ScriptOp::HitPoint;
    return Ok(c);
  }
  if (w.size() < 2) return Fail(std::string(verb) + " wants an object name or X Y");
  c.op = tap ? ScriptOp::TapName : ScriptOp::HitName;
  // The rest of the line is taken whole, so a name here may contain spaces, unlike the names of
  // drag, press and move.
  c.name = std::string(rest);
  return Ok(c);
}

ParsedLine ParseDrag(const std::vector<std::string_view>& w) {
  ScriptCommand c;
  c.seconds = kDefaultDragSeconds;
  size_t args = w.size() - 1;
  // The word count decides what is tried: four or five arguments can be points, two or three are
  // names. A fifth or third argument is the duration.
  Points read = args == 4 || args == 5 ? ReadPoints(w, 1, 2, c) : Points::None;
  if (read == Points::Mixed) return Fail(kMixedUnits);
  if (read == Points::Read) {
    c.op = ScriptOp::DragPoints;
    return ParseDuration(w, 5, std::move(c));
  }
  if (args == 2 || args == 3) {
    c.op = ScriptOp::DragNames;
    c.name = std::string(w[1]);
    c.name2 = std::string(w[2]);
    return ParseDuration(w, 3, std::move(c));
  }
  return Fail("drag wants NAME1 NAME2 [SECONDS] or X1 Y1 X2 Y2 [SECONDS]");
}

// press NAME | press X Y | move NAME [SECONDS] | move X Y [SECONDS]
ParsedLine ParsePointer(std::string_view verb, const std::vector<std::string_view>& w) {
  ScriptCommand c;
  bool press = verb == "press";
  size_t args = w.size() - 1;
  c.seconds = press ? 0 : kDefaultDragSeconds;
  // Points are tried before names, so "move 10 20" goes to a point, not to an object "10" in 20
  // seconds. "move Box 2" fails as numbers and is then read as a name with a duration.
  Points read = args == 2 || (!press && args == 3) ? ReadPoints(w, 1, 1, c) : Points::None;
  if (read == Points::Mixed) return Fail(kMixedUnits);
  if (read == Points::Read) {
    c.op = press ? ScriptOp::PressPoint : ScriptOp::MovePoint;
    return press ? Ok(c) : ParseDuration(w, 3, std::move(c));
  }
  if (args == 1 || (!press && args == 2)) {
    c.op = press ? ScriptOp::PressName : ScriptOp::MoveName;
    c.name = std::string(w[1]);
    return press ? Ok(c) : ParseDuration(w, 2, std::move(c));
  }
  return Fail(press ? "press wants an object name or X Y" : "move wants NAME [SECONDS] or X Y [SECONDS]");
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return {};
  // The trimmed line is not empty here, so there is at least one word and w[0] exists. It also
  // starts at the line's first character, which makes its length the offset of the rest.
  std::vector<std::string_view> w = Words(line);
  std::string_view verb = w[0];
  std::string_view rest = Trim(line.substr(verb.size()));
  ScriptCommand c;
  if (verb == "wait") {
    auto s = w.size() == 2 ? ParseFloat(w[1]) : std::nullopt;
    if (!s || *s < 0) return Fail("wait wants a number of seconds (0 or more)");
    if (*s > kMaxScriptSeconds) return Fail(TooLong("wait"));
    c.op = ScriptOp::Wait;
    c.seconds = *s;
    return Ok(c);
  }
  if (verb == "frames") {
    auto n = w.size() == 2 ? ParseInt(w[1]) : std::nullopt;
    if (!n || *n < 0) return Fail("frames wants a whole number of frames (0 or more)");
    // At 60 frames a second the limit is 3600 * 60 = 216000 frames.
    if (*n > kMaxScriptSeconds * 60) return Fail(TooLong("frames"));
    c.op = ScriptOp::Frames;
    c.frames = *n;
    return Ok(c);
  }
  if (verb == "tap" || verb == "hit") return ParseTarget(verb, rest, w);
  if (verb == "drag") return ParseDrag(w);
  if (verb == "press" || verb == "move") return ParsePointer(verb, w);
  if (verb == "release") {
    if (w.size() != 1) return Fail("release takes nothing after it");
    c.op = ScriptOp::Release;
    return Ok(c);
  }
  if (verb == "back" || verb == "quit") {
    if (w.size() != 1) return Fail(std::string(verb) + " takes nothing after it");
    c.op = verb == "back" ? ScriptOp::Back : ScriptOp::Quit;
    return Ok(c);
  }
  if (verb == "shot" || verb == "dump") {
    if (rest.empty()) return Fail(std::string(verb) + " wants a file name");
    c.op = verb == "shot" ? ScriptOp::Shot : ScriptOp::Dump;
    c.argument = std::string(rest);
    return Ok(c);
  }
  if (verb == "sql") {
    if (rest.empty()) return Fail("sql wants a query");
    c.op = ScriptOp::Sql;
    c.argument = std::string(rest);
    return Ok(c);
  }
  if (verb == "date") {
    std::string setting;
    if (w.size() == 2) setting = std::string(w[1]);
    // Date and time are joined into one setting: "2024-03-01 09:30" becomes "2024-03-01T09:30".
    if (w.size() == 3) setting = std::string(w[1]) + "T" + std::string(w[2]);
    // The parsed value is used only as a check. The command carries the text, which is parsed
    // again when it runs.
    if (!engine::ParseClockSetting(setting))
      return Fail("date wants a date as YYYY-MM-DD, and maybe a time as HH:MM[:SS], for example 2024-03-01 09:30");
    c.op = ScriptOp::Date;
    c.argument = setting;
    return Ok(c);
  }
  return Fail("unknown command \"" + std::string(verb) + "\"");
}

}  // namespace app
