/*
 * Runs script lines through ScriptRunner on a live engine and checks what they cause: frames
 * counted, pointer events logged by a recorder behaviour, button clicks, printed output and error
 * text. Single lines go through RunLine, which returns an empty string on success. Whole scripts
 * go through RunScript, which stops at the first failing line, or RunInteractive, which answers
 * and carries on. The sql tests use a fixture of their own that builds a small database file, so
 * they need no canvas or recorder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>

#include "app/ReadOnlyQuery.h"
#include "app/ScreenGeometry.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes down what the pointer and the back key did, frame by frame.
class InputRecorder : public engine::Behaviour {
 public:
  // The log is borrowed and must stay alive for as long as the engine updates this behaviour.
  explicit InputRecorder(std::vector<std::string>* log) : log_(log) {}
  // Adds at most one pointer entry a frame, so the log doubles as a count of the frames in which
  // the pointer was in use. The order of the checks matters: the frame of a press is logged as
  // "down" and never as "held".
  void Update() override {
    const engine::Input& in = engine().input;
    engine::Vec2 p = in.PointerPosition();
    // The cast drops the fraction, so a press at 667.5 is logged as 667.
    std::string at =
        " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    if (in.GetPointerDown())
      log_->push_back("down" + at);
    else if (in.GetPointerUp())
      log_->push_back("up" + at);
    else if (in.GetPointer())
      log_->push_back("held" + at);
    // Checked apart from the pointer, so one frame can log both.
    if (in.GetBackKeyDown()) log_->push_back("back");
  }

 private:
  std::vector<std::string>* log_;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the address of log is valid here.
  ScriptRunnerTest() {
    engine.CreateObject("recorder")->AddComponent<InputRecorder>(&log);
    canvas = engine::CreateCanvas(engine);
  }

  // A 200x100 button at canvas position (100, -300): on 720x1280 its centre is (460, 940).
  engine::Button* AddButton(const std::string& name) {
    engine::GameObject* o = canvas->AddChild(name);
    o->transform().SetSize({200, 100});
    // The canvas origin is the middle of the screen with y pointing up, while screen y runs down:
    // 360 + 100 = 460 and 640 + 300 = 940.
    o->transform().localPosition = {100, -300, 0};
    o->AddComponent<engine::Image>()->color = engine::Color::Hex(0x336699);
    auto* button = o->AddComponent<engine::Button>();
    // The name is captured by copy because the listener outlives this call.
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  // Returns the error and appends what was printed to output, which is not cleared between lines,
  // so a test can compare the output of several lines at once.
  std::string Line(const std::string& line) {
    std::ostringstream out;
    std::string error = runner.RunLine(line, out);
    output += out.str();
    return error;
  }

  engine::Engine engine;
  std::vector<std::string> log, clicks, shots;
  engine::GameObject* canvas = nullptr;
  std::string output;
  // Filled by position. The second entry stands in for taking a picture: it notes the file name
  // and reports no error. The third is the database path, unused here as no test of this fixture
  // runs sql.
  ScriptHooks hooks{nullptr,
                    [this](const std::string& file) {
                      shots.push_back(file);
                      return std::string();
                    },
                    ""};
  // Built from engine and hooks, so it has to be declared after both.
  ScriptRunner runner{engine, hooks};
};

// At 60 frames a second 0.5 seconds is 30 frames, 7 more make 37, and a wait of zero adds none.
TEST_F(ScriptRunnerTest, WaitAndFramesAdvanceWholeFrames) {
  EXPECT_EQ(Line("wait 0.5"), "");
  EXPECT_EQ(engine.time.frameCount, 30);
  EXPECT_EQ(Line("frames 7"), "");
  EXPECT_EQ(Line("wait 0"), "");
  EXPECT_EQ(engine.time.frameCount, 37);
  EXPECT_NEAR(engine.time.time, 37 / 60.0, 1e-6);
}

// Today is pinned first so that the result does not depend on the machine's date. The later frames
// show that running the game does not undo the change.
TEST_F(ScriptRunnerTest, DateMovesTodayForTheRestOfTheRun) {
  engine.clock.SetToday(engine::LocalDate{2026, 3, 10});
  EXPECT_EQ(Line("date 2026-03-11"), "");
  EXPECT_EQ(engine.clock.Today(), (engine::LocalDate{2026, 3, 11}));
  EXPECT_EQ(Line("frames 3"), "");
  EXPECT_EQ(engine.clock.Today(), (engine::LocalDate{2026, 3, 11}));
}

// Press and release fall in separate frames, which is why the recorder sees two entries.
TEST_F(ScriptRunnerTest, TapByNameClicksTheButtonAtItsCentre) {
  AddButton("btnPlay");
  EXPECT_EQ(ScreenCentreOf(*engine.FindActive("btnPlay")), (engine::Vec2{460, 940}));
  EXPECT_EQ(Line("tap btnPlay"), "");
  EXPECT_THAT(clicks, ElementsAre("btnPlay"));
  EXPECT_THAT(log, ElementsAre("down 460,940", "up 460,940"));
  EXPECT_EQ(Line("tap Canvas/btnPlay"), "");  // a path suffix finds it too
  EXPECT_EQ(clicks.size(), 2u);
}

// A disabled button is still found and pressed, so the line succeeds, but no click follows.
// Tapping empty space is no error either.
TEST_F(ScriptRunnerTest, TapReachesOnlyAButtonThatCanBeUsed) {
  AddButton("btnLocked")->SetInteractable(false);
  EXPECT_EQ(Line("tap btnLocked"), "");
  EXPECT_EQ(Line("tap 10 10"), "");  // nothing there
  EXPECT_TRUE(clicks.empty());
}

// The name is looked up before any frame runs, so a failed tap leaves the frame count at zero.
TEST_F(ScriptRunnerTest, TapOfAMissingOrHiddenObjectIsAnError) {
  AddButton("btnHidden")->gameObject()->SetActive(false);
  EXPECT_EQ(Line("tap ghost"), "no active object \"ghost\"");
  EXPECT_EQ(Line("tap btnHidden"), "no active object \"btnHidden\"");
  EXPECT_EQ(engine.time.frameCount, 0);
}

TEST_F(ScriptRunnerTest, HitNamesWhatAPressWouldReachWithoutPressing) {
  AddButton("btnPlay");
  EXPECT_EQ(Line("hit btnPlay"), "");
  // A panel laid over the button takes the press instead.
  engine::GameObject* cover = canvas->AddChild("cover");
  // Centred and as large as the screen, it also covers the point 10,10 where the button never was.
  cover->transform().SetSize({720, 1280});
  cover->AddComponent<engine::Image>()->color = engine::Color::Hex(0x000000);
  EXPECT_EQ(Line("hit btnPlay"), "");
  EXPECT_EQ(Line("hit 10 10"), "");
  EXPECT_EQ(output, "Canvas/btnPlay\nCanvas/cover\nCanvas/cover\n");
  EXPECT_EQ(Line("hit ghost"), "no active object \"ghost\"");
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.time.frameCount, 0);
  // A tap by name refuses to press what it would not reach; a tap by point still presses.
  EXPECT_EQ(Line("tap btnPlay"), "\"btnPlay\" is covered: a press at its centre would reach Canvas/cover");
  EXPECT_EQ(engine.time.frameCount, 0);
  // The press goes ahead but lands on the cover, so the button still has no click.
  EXPECT_EQ(Line("tap 460 940"), "");
  EXPECT_TRUE(clicks.empty());
}

// 0.05 seconds is 3 frames, so each step moves a third of the way, 20 across and 40 down. The
// press comes before these frames and the release after them, five in all.
TEST_F(ScriptRunnerTest, DragMovesOverWholeFramesThenReleases) {
  EXPECT_EQ(Line("drag 0 0 60 120 0.05"), "");
  EXPECT_THAT(log, ElementsAre("down 0,0", "held 20,40", "held 40,80", "held 60,120", "up 60,120"));
}

// The second "held 60,120" comes from the frames line: the pointer stays down where the move left
// it until release.
TEST_F(ScriptRunnerTest, SteppedDragHoldsThePointerBetweenLines) {
  EXPECT_EQ(Line("press 0 0"), "");
  EXPECT_EQ(Line("move 60 120 0.05"), "");
  EXPECT_EQ(Line("frames 1"), "");
  EXPECT_EQ(Line("release"), "");
  EXPECT_THAT(log,
              ElementsAre("down 0,0", "held 20,40", "held 40,80", "held 60,120", "held 60,120", "up 60,120"));
}

TEST_F(ScriptRunnerTest, DragBetweenObjectsUsesTheirCentres) {
  AddButton("from");
  engine::GameObject* to = canvas->AddChild("to");
  // 360 - 260 = 100 and 640 - 540 = 100. The target has no image or button, as a drag only needs
  // its position.
  to->transform().localPosition = {-260, 540, 0};  // screen (100, 100)
  EXPECT_EQ(Line("drag from to 0"), "");           // zero seconds still moves once
  EXPECT_THAT(log, ElementsAre("down 460,940", "held 100,100", "up 100,100"));
}

TEST_F(ScriptRunnerTest, PointsInUnitsMeetTheLayoutWhereverItLies) {
  struct Case {
    int w, h;
    engine::Insets safe;  // pixels
    const char* line;
    const char* pressed;
  };
  // On the tall screen y is 96 + 380 * 1.5 = 666, and from the bottom edge 2400 - 130 * 1.5 =
  // 2205. On the wide one x is 555 + 100 * 1.125 = 667.5, logged without its fraction.
  const Case cases[] = {
      // The reference screen: units are pixels; negative ones count from the far edges.
      {720, 1280, {}, "tap 100u 380u", "down 100,380"},
      {720, 1280, {}, "tap -100u -130u", "down 620,1150"},
      // 1.5 px a unit, below a 96 px cut-out.
      {1080, 2400, {96, 0, 0, 0}, "tap 100u 380u", "down 150,666"},
      {1080, 2400, {96, 0, 0, 0}, "tap -100u -130u", "down 930,2205"},
      // 1.125 px a unit; the 720-unit layout sits in the middle, 555 px from the left.
      {1920, 1080, {}, "tap 100u 380u", "down 667,427"},
  };
  for (const Case& c : cases) {
    engine.SetScreenSize(c.w, c.h);
    engine.SetSafeInsets(c.safe);
    // The engine and its recorder are shared by all cases, so entries of the previous tap have to
    // go before front() is read.
    log.clear();
    EXPECT_EQ(Line(c.line), "") << c.line;
    ASSERT_FALSE(log.empty()) << c.line;
    EXPECT_EQ(log.front(), c.pressed) << c.w << "x" << c.h << " " << c.line;
  }
}

TEST_F(ScriptRunnerTest, BackKeyReachesTheGame) {
  EXPECT_EQ(Line("back"), "");
  EXPECT_THAT(log, ElementsAre("back"));
}

TEST_F(ScriptRunnerTest, ShotGoesThroughTheHook) {
  EXPECT_EQ(Line("shot out/menu.png"), "");
  EXPECT_THAT(shots, ElementsAre("out/menu.png"));
  // With no hook set the command reports an error instead of passing silently.
  ScriptRunner bare(engine, {});
  std::ostringstream out;
  EXPECT_THAT(bare.RunLine("shot a.png", out), HasSubstr("not available"));
}

TEST_F(ScriptRunnerTest, RelativeShotsLandInTheOutputFolder) {
  // So that replaying an example never writes over the pictures kept in docs/.
  std::string folder = ::testing::TempDir() + "ta-output-dir";
  // A copy of the hooks still records into the same shots list. A relative path gets the folder
  // put before it, an absolute one is passed on unchanged.
  ScriptHooks withFolder = hooks;
  withFolder.outputDir = folder;
  ScriptRunner runner2(engine, withFolder);
  std::ostringstream out;
  EXPECT_EQ(runner2.RunLine("shot docs/screenshots/boot.png", out), "");
  EXPECT_EQ(runner2.RunLine("shot /tmp/ta-absolute.png", out), "");
  EXPECT_THAT(shots, ElementsAre(folder + "/docs/screenshots/boot.png", "/tmp/ta-absolute.png"));
}

TEST_F(ScriptRunnerTest, DumpDescribesTheTreeOnOneLine) {
  // An empty scene is enough to give the dump a known scene number. The canvas is created again
  // after loading so that AddButton builds in that scene.
  engine.scenes.Register(3, "Tiny", [](engine::Engine&) {});
  engine.scenes.LoadSceneNow(3);
  canvas = engine::CreateCanvas(engine);
  AddButton("btnPlay");
  engine::GameObject* label = engine.FindActive("btnPlay")->AddChild("label");
  label->AddComponent<engine::Text>("Graj \"teraz\" – ąę");
  label->opacity = 0.5f;
  engine.FindActive("btnPlay")->GetComponent<engine::Image>()->sprite = "game/blank";
  EXPECT_EQ(Line("frames 2"), "");
  EXPECT_EQ(Line("dump -"), "");
  ASSERT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_THAT(output, HasSubstr("{\"scene\":3,\"frame\":2,\"time\":0.0333333,\"objects\":["));
  // The rectangle is the top left corner and the size in screen pixels: 460 - 100 = 360 and 940 -
  // 50 = 890.
  EXPECT_THAT(output, HasSubstr("{\"path\":\"Canvas/btnPlay\",\"name\":\"btnPlay\",\"active\":true,"
                                "\"activeSelf\":true,\"rect\":[360,890,200,100],\"opacity\":1,\"alpha\":1,"
                                "\"picture\":\"game/blank\",\"interactable\":true}"));
  EXPECT_THAT(output, HasSubstr("\"name\":\"label\""));
  // Quotes are escaped while letters outside ASCII are written as they are.
  EXPECT_THAT(output, HasSubstr("\"opacity\":0.5,\"alpha\":0.5,\"text\":\"Graj \\\"teraz\\\" – ąę\""));
}

TEST_F(ScriptRunnerTest, QuitEndsTheScript) {
  std::istringstream script("frames 1\nquit\nframes 10\n");
  std::ostringstream out, err;
  EXPECT_EQ(runner.RunScript(script, out, err), 0);
  EXPECT_EQ(engine.time.frameCount, 1);
  EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptRunnerTest, TheGameQuittingEndsTheScript) {
  std::istringstream script("frames 3\nframes 100\n");
  std::ostringstream out, err;
  // Asked for before the script starts, the quit takes effect after one frame: the first line is
  // cut short at 1 of its 3 frames and the second never runs.
  engine.application.Quit();
  EXPECT_EQ(runner.RunScript(script, out, err), 0);
  EXPECT_EQ(engine.time.frameCount, 1);
}

TEST_F(ScriptRunnerTest, AFailingLineStopsTheScriptAndNamesItsLine) {
  struct Case {
    std::string script;
    const char* message;
    long long framesRun;
  };
  const Case cases[] = {
      {"wait 1\n# setup done\nframes 2\ntap ghost\nframes 5\n", "script:4: no active object \"ghost\"\n", 62},
      {"frames 1\nfly away\nframes 1\n", "script:2: unknown command \"fly\"\n", 1},
      {"wait x\n", "script:1: wait wants a number of seconds (0 or more)\n", 0},
      // An endless line is cut at the limit, not read into memory.
      {"frames 1\n# " + std::string(kMaxScriptLine * 3, 'x'), "script:2: line longer than 65536 characters\n",
       1},
  };
  for (const Case& c : cases) {
    // A new engine for each case lets the frame count start from zero.
    engine::Engine fresh;
    ScriptRunner r(fresh, {});
    std::istringstream script(c.script);
    std::ostringstream out, err;
    EXPECT_EQ(r.RunScript(script, out, err), 2) << c.script;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(fresh.time.frameCount, c.framesRun) << c.script;
  }
}

// Errors do not end this mode or change its result of 0. Blank and comment lines are answered too,
// so a caller can pair each line it sends with one "ok" or "error". The dump prints its JSON ahead
// of its "ok", which makes eight lines for seven inputs. The frames are 6 + 2 = 8.
TEST_F(ScriptRunnerTest, StandardInputModeAnswersEveryLineOnce) {
  std::istringstream in("wait 0.1\nbogus\n# comment\n\ntap nothing\ndump -\nframes 2\n");
  std::ostringstream out;
  EXPECT_EQ(runner.RunInteractive(in, out), 0);
  std::istringstream lines(out.str());
  std::vector<std::string> got;
  // rfind from position 0 tests for a prefix. The JSON itself is checked elsewhere, so a marker
  // replaces it.
  for (std::string l; std::getline(lines, l);) got.push_back(l.rfind("{\"scene\"", 0) == 0 ? "<json>" : l);
  EXPECT_THAT(got, ElementsAre("ok", "error: unknown command \"bogus\"", "ok", "ok",
                               "error: no active object \"nothing\"", "<json>", "ok", "ok"));
  EXPECT_EQ(engine.time.frameCount, 8);
}

// Quit gets its own answer before the loop ends, and the line after it is neither run nor
// answered.
TEST_F(ScriptRunnerTest, StandardInputModeStopsAtQuit) {
  std::istringstream in("quit\nframes 5\n");
  std::ostringstream out;
  EXPECT_EQ(runner.RunInteractive(in, out), 0);
  EXPECT_EQ(out.str(), "ok\n");
  EXPECT_EQ(engine.time.frameCount, 0);
}

class SqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's folder.
    dir = std::filesystem::temp_directory_path() /
          ("ta_sql_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = (dir / "game.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The second row holds a NULL and a real tab character, the two values that could blur the
    // columns of the output.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE Settings(Id INTEGER, Coins INTEGER, Lang TEXT);"
                           "INSERT INTO Settings VALUES (1, 25, 'pl'), (2, NULL, 'a\tb');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Builds a runner for each query from the current value of file, so a test can point it at
  // another database first. The output is handed back even when the query fails.
  std::string Sql(const std::string& query, std::string* output = nullptr) {
    ScriptRunner runner(engine, {nullptr, nullptr, file});
    std::ostringstream out;
    std::string error = runner.RunLine("sql " + query, out);
    if (output) *output = out.str();
    return error;
  }

  engine::Engine engine;
  std::filesystem::path dir;
  std::string file;
};

// NULL becomes an empty field, and a tab inside a value is written as a backslash and t, so a raw
// tab can only be a column separator.
TEST_F(SqlTest, RowsArePrintedAsTabSeparatedLines) {
  std::string out;
  EXPECT_EQ(Sql("SELECT Id, Coins, Lang FROM Settings ORDER BY Id", &out), "");
  EXPECT_EQ(out, "1\t25\tpl\n2\t\ta\\tb\n");
}

TEST_F(SqlTest, WritesAndBadQueriesAreRefused) {
  EXPECT_THAT(Sql("UPDATE Settings SET Coins = 0"), HasSubstr("only read-only"));
  EXPECT_THAT(Sql("SELECT 1; DELETE FROM Settings"), HasSubstr("one statement"));
  EXPECT_THAT(Sql("SELEC 1"), HasSubstr("syntax error"));
  std::string out;
  // A closing semicolon does not count as a second statement. The 25 also shows that the refused
  // update and delete left the row alone.
  EXPECT_EQ(Sql("SELECT Coins FROM Settings WHERE Id = 1;", &out), "");
  EXPECT_EQ(out, "25\n");
}

TEST_F(SqlTest, NulBytesAreEscapedAndEndlessQueriesStopped) {
  std::string out;
  // A zero byte would end the text early if it were handled as a C string, so the b after it
  // proves the full length was used.
  EXPECT_EQ(Sql("SELECT 'a' || char(0) || 'b'", &out), "");
  EXPECT_EQ(out, "a\\0b\n");
  std::ostringstream rows;
  // Called directly to pass a short time limit. The count yields no row until the recursion ends,
  // which it never does, so the limit has to act while the query is still computing.
  std::string error = RunReadOnlyQuery(
      file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n", rows,
      std::chrono::milliseconds(50));
  EXPECT_THAT(error, HasSubstr("stopped after 50 ms"));
}

// SQLite creates a missing file when opened in its default mode, so a mistyped path could
// otherwise pass for an empty database.
TEST_F(SqlTest, AMissingDatabaseIsAnErrorAndStaysMissing) {
  file = (dir / "none.db").string();
  EXPECT_THAT(Sql("SELECT 1"), HasSubstr("cannot open"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace app
