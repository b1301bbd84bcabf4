/*
 * Feeds one script line at a time to ParseScriptLine and checks the ParsedLine it returns, with no
 * engine or runner involved. There are three outcomes: a command, an error text, or neither when
 * the line holds nothing to do. Each test walks a list of lines in a loop that prints the line
 * with a failed check, so the input at fault is named. Good lines are compared field by field, bad
 * ones by a fragment of the message.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace app {
namespace {

// The empty error tells a skipped line from a bad one, since both come back without a command. A
// lone "\r" is what a blank line of a CRLF file leaves once it is split at the newline.
TEST(ScriptParser, BlankAndCommentLinesAreNothing) {
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
    ParsedLine p = ParseScriptLine(line);
    EXPECT_FALSE(p.command) << line;
    EXPECT_TRUE(p.error.empty()) << line;
  }
}

TEST(ScriptParser, CommandsAndTheirArguments) {
  // Every field is compared for every line, so a value the command does not use must stay zero or
  // empty. A leftover name in a tap by point would fail here.
  struct Case {
    const char* line;
    ScriptOp op;
    float seconds;
    long long frames;
    const char* name;
    const char* name2;
    engine::Vec2 from, to;
    const char* argument;
  };
  // The number of words, and whether they are numbers, picks the form: one word after tap is a
  // name even when it is "3", while two numbers are a point. A drag or move without a duration
  // gets 0.3 seconds. Date and time come back joined by a T, and sql keeps the rest of the line as
  // it stands, # included.
  const Case cases[] = {
      {"wait 1.5", ScriptOp::Wait, 1.5f, 0, "", "", {}, {}, ""},
      {"wait 0", ScriptOp::Wait, 0, 0, "", "", {}, {}, ""},
      {"frames 12", ScriptOp::Frames, 0, 12, "", "", {}, {}, ""},
      {"tap btnPlay", ScriptOp::TapName, 0, 0, "btnPlay", "", {}, {}, ""},
      {"tap 3", ScriptOp::TapName, 0, 0, "3", "", {}, {}, ""},  // level pins are named by number
      {"tap Canvas/Panel/btnNext", ScriptOp::TapName, 0, 0, "Canvas/Panel/btnNext", "", {}, {}, ""},
      {"tap 100 200.5", ScriptOp::TapPoint, 0, 0, "", "", {100, 200.5f}, {}, ""},
      {"  tap   10   20  ", ScriptOp::TapPoint, 0, 0, "", "", {10, 20}, {}, ""},
      {"hit btnPlay", ScriptOp::HitName, 0, 0, "btnPlay", "", {}, {}, ""},
      {"hit 100 200", ScriptOp::HitPoint, 0, 0, "", "", {100, 200}, {}, ""},
      {"drag water fire", ScriptOp::DragNames, 0.3f, 0, "water", "fire", {}, {}, ""},
      {"drag water anvil 1", ScriptOp::DragNames, 1, 0, "water", "anvil", {}, {}, ""},
      {"drag 1 2 3", ScriptOp::DragNames, 3, 0, "1", "2", {}, {}, ""},  // names, then seconds
      {"drag 1 2 3 4", ScriptOp::DragPoints, 0.3f, 0, "", "", {1, 2}, {3, 4}, ""},
      {"drag 1 2 3 4 0.5", ScriptOp::DragPoints, 0.5f, 0, "", "", {1, 2}, {3, 4}, ""},
      {"press water", ScriptOp::PressName, 0, 0, "water", "", {}, {}, ""},
      {"press 10 20", ScriptOp::PressPoint, 0, 0, "", "", {10, 20}, {}, ""},
      {"move anvil", ScriptOp::MoveName, 0.3f, 0, "anvil", "", {}, {}, ""},
      {"move 5 6 1", ScriptOp::MovePoint, 1, 0, "", "", {5, 6}, {}, ""},
      {"release", ScriptOp::Release, 0, 0, "", "", {}, {}, ""},
      {"back", ScriptOp::Back, 0, 0, "", "", {}, {}, ""},
      {"date 2026-03-11", ScriptOp::Date, 0, 0, "", "", {}, {}, "2026-03-11"},
      {"date 2026-03-11 09:30", ScriptOp::Date, 0, 0, "", "", {}, {}, "2026-03-11T09:30"},
      {"shot out/menu.png", ScriptOp::Shot, 0, 0, "", "", {}, {}, "out/menu.png"},
      {"dump -", ScriptOp::Dump, 0, 0, "", "", {}, {}, "-"},
      {"sql SELECT Coins FROM Settings WHERE Id = 1",
       ScriptOp::Sql,
       0,
       0,
       "",
       "",
       {},
       {},
       "SELECT Coins FROM Settings WHERE Id = 1"},
      {"sql SELECT '#not a comment'", ScriptOp::Sql, 0, 0, "", "", {}, {}, "SELECT '#not a comment'"},
      {"quit", ScriptOp::Quit, 0, 0, "", "", {}, {}, ""},
  };
  for (const Case& c : cases) {
    ParsedLine p = ParseScriptLine(c.line);
    // Ends the test at the first line that does not parse, because the checks below dereference
    // the command.
    ASSERT_TRUE(p.command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command->op, c.op) << c.line;
    EXPECT_FLOAT_EQ(p.command->seconds, c.seconds) << c.line;
    EXPECT_EQ(p.command->frames, c.frames) << c.line;
    EXPECT_EQ(p.command->name, c.name) << c.line;
    EXPECT_EQ(p.command->name2, c.name2) << c.line;
    EXPECT_EQ(p.command->from, c.from) << c.line;
    EXPECT_EQ(p.command->to, c.to) << c.line;
    EXPECT_EQ(p.command->argument, c.argument) << c.line;
  }
}

TEST(ScriptParser, PointsInCanvasUnitsAreMarkedAsUnits) {
  struct Case {
    const char* line;
    ScriptOp op;
    engine::Vec2 from, to;
    float seconds;
  };
  // The suffix belongs to coordinates only, and negative coordinates are accepted with it.
  const Case cases[] = {
      {"tap 100u 380.5u", ScriptOp::TapPoint, {100, 380.5f}, {}, 0},
      {"hit -100u -130u", ScriptOp::HitPoint, {-100, -130}, {}, 0},
      {"press 90u 290u", ScriptOp::PressPoint, {90, 290}, {}, 0},
      {"move 90u 290u 0.5", ScriptOp::MovePoint, {90, 290}, {}, 0.5f},  // seconds stay seconds
      {"drag 600u -130u 100u -130u", ScriptOp::DragPoints, {600, -130}, {100, -130}, 0.3f},
  };
  for (const Case& c : cases) {
    ParsedLine p = ParseScriptLine(c.line);
    ASSERT_TRUE(p.command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command->op, c.op) << c.line;
    EXPECT_TRUE(p.command->inUnits) << c.line;
    EXPECT_EQ(p.command->from, c.from) << c.line;
    EXPECT_EQ(p.command->to, c.to) << c.line;
    EXPECT_FLOAT_EQ(p.command->seconds, c.seconds) << c.line;
  }
  // The same shape without the suffix leaves the flag off.
  EXPECT_FALSE(ParseScriptLine("tap 100 380").command->inUnits);
  EXPECT_EQ(ParseScriptLine("tap 3u").command->name, "3u");  // one word is a name
}

TEST(ScriptParser, MalformedLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    // Searched for anywhere in the message, so the wording around it can change without breaking
    // the test.
    const char* expected;
  };
  // Command words are matched by case, so "Wait" is unknown. "nan" needs its own refusal, as it
  // compares neither below zero nor above a limit. 216001 frames is one more than 3600 seconds at
  // 60 frames a second. Dates are held against the calendar, so February 30 fails, and the hour
  // needs two digits and ends at 23.
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"Wait 1", "unknown command \"Wait\""},
      {"wait", "wait wants"},
      {"wait soon", "wait wants"},
      {"wait -1", "wait wants"},
      {"wait nan", "wait wants"},
      {"wait 1 2", "wait wants"},
      {"frames 1.5", "frames wants"},
      {"frames -2", "frames wants"},
      // Beyond an hour of game time: 1e30 would overflow to no frames, 1e9 never end.
      {"wait 1e30", "wait is limited to 3600 seconds"},
      {"wait 3601", "wait is limited"},
      {"frames 216001", "frames is limited"},
      {"drag a b 1e9", "a drag or move is limited"},
      {"move 10 10 5000", "a drag or move is limited"},
      {"tap", "tap wants"},
      {"hit", "hit wants"},
      {"drag a", "drag wants"},
      {"drag a b c", "bad drag duration \"c\""},
      {"drag a b -1", "bad drag duration"},
      {"drag 1 2 3 4 5 6", "drag wants"},
      {"press", "press wants"},
      {"move a b c", "move wants"},
      {"release now", "release takes nothing"},
      {"back now", "back takes nothing"},
      {"date tomorrow", "date wants a date"},
      {"date 2026-02-30", "date wants a date"},
      {"date", "date wants a date"},
      {"date 2026-03-11 24:00", "date wants a date"},
      {"date 2026-03-11 9:30", "date wants a date"},
      {"quit 0", "quit takes nothing"},
      {"shot", "shot wants a file"},
      {"dump", "dump wants a file"},
      {"sql", "sql wants a query"},
      // A point half in pixels, half in units is a slip, not a name.
      {"tap 10u 20", "all pixels (X Y) or all canvas units"},
      {"drag 1u 2u 3 4", "all pixels (X Y) or all canvas units"},
      {"move 1 2u 0.5", "all pixels (X Y) or all canvas units"},
  };
  for (const Case& c : cases) {
    ParsedLine p = ParseScriptLine(c.line);
    EXPECT_FALSE(p.command) << c.line;
    EXPECT_NE(p.error.find(c.expected), std::string::npos) << c.line << " -> " << p.error;
  }
}

}  // namespace
}  // namespace app
