/*
 * Calls RunApp with a full argument list and judges it by its exit status, the text it prints and
 * the files it leaves. Each test has its own temporary folder for data and scripts, and Run adds a
 * fixed seed, date and content folder so that repeated runs start from the same inputs. Output is
 * captured around the call because the messages are part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The whole executable, headless, on the built content.
class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running at the same time in separate folders;
    // the folder is cleared first because a process id can come round again.
    dir = fs::temp_directory_path() /
          ("ta_app_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--content",
                                     std::string(TA_BUILD_DIR) + "/content",
                                     "--seed",
                                     "3",
                                     "--date",
                                     "2024-05-01"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunApp(args);
  }

  fs::path dir;
};

TEST_F(AppRunTest, HeadlessRunWritesItsScreenshotAndSaysWhere) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Run({"--frames", "5"}), 0);
  std::string out = ::testing::internal::GetCapturedStdout();
  fs::path shot = dir / "data" / "screenshots" / "headless.png";
  EXPECT_TRUE(fs::is_regular_file(shot));
  EXPECT_THAT(out, HasSubstr(shot.string()));
}

TEST_F(AppRunTest, ScriptRunsToItsEndOrStopsAtTheFailingLine) {
  fs::path script = dir / "steps.txt";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the run reads it.
  std::ofstream(script) << "frames 2\nshot " << (dir / "out" / "a.png").string() << "\n";
  EXPECT_EQ(Run({"--script", script.string()}), 0);
  EXPECT_TRUE(fs::is_regular_file(dir / "out" / "a.png"));

  std::ofstream(script) << "frames 2\n\ntap noSuchButton\nquit\n";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--script", script.string()}), 2);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("script:3: no active object \"noSuchButton\""));
}

// A 20:9 phone with a notch: the menu's gear keeps out of the unsafe top edge (105 pixels,
// 70 units at 1.5 pixels per unit) and can be pressed just below it.
TEST_F(AppRunTest, SizeAndSafeAreaLayTheScreenOutAsThatPhoneShowsIt) {
  fs::path script = dir / "steps.txt";
  // Both points are screen pixels near the right edge: y 40 lies within the 105-pixel strip of the
  // notch, y 150 below it.
  std::ofstream(script) << "wait 1\ntap btnConsentAgree\nwait 3\nhit 1000 40\nhit 1000 150\n";
  struct Case {
    std::vector<std::string> flags;
    std::string atTop, below;
  };
  for (const Case& c : {Case{{"--size", "1080x2400"}, "btnSettings", "btnSettings"},
                        Case{{"--size", "1080x2400", "--safe-area", "70,0,50,0"}, "topbarBack", "btnSettings"}}) {
    // A fresh data folder starts both cases alike; the script taps the consent button in each.
    fs::remove_all(dir / "data");
    std::vector<std::string> args = c.flags;
    args.insert(args.end(), {"--script", script.string()});
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Run(args), 0);
    std::string out = ::testing::internal::GetCapturedStdout();
    // One line is expected per hit, so the first newline parts the upper point's answer from the
    // lower one's.
    std::string top = out.substr(0, out.find('\n')), below = out.substr(out.find('\n') + 1);
    // The flag count tells the cases apart in a failure: 2 without a safe area, 4 with one.
    EXPECT_THAT(top, HasSubstr(c.atTop)) << c.flags.size();
    EXPECT_THAT(below, HasSubstr(c.below)) << c.flags.size();
  }
}

TEST_F(AppRunTest, BadFlagsAndMissingScriptsExitWithStatusTwo) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--size", "big"}), 2);
  EXPECT_EQ(Run({"--script", (dir / "none.txt").string()}), 2);
  EXPECT_EQ(Run({"--script", dir.string()}), 2);  // a folder is no script
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("--size wants WIDTHxHEIGHT"));
  EXPECT_THAT(err, HasSubstr("cannot read script"));
}

TEST_F(AppRunTest, ALevelTheContentLacksIsRefused) {
  struct Case {
    const char* level;
    const char* told;
  };
  // Levels count from 1 and worlds from 0, so 0:0 falls below the first level and 3:1 names a
  // fourth world.
  for (const Case& c : {Case{"0:99", "has levels 1 to"}, Case{"0:0", "has levels 1 to"},
                        Case{"2:41", "has levels 1 to"}, Case{"3:1", "the worlds are 0 to 2"}}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--level", c.level}), 2) << c.level;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr(c.told)) << c.level;
  }
}

TEST_F(AppRunTest, AHeadlessRunWithoutADatabaseFails) {
  fs::create_directories(dir / "empty-content");
  // Written out in full because Run would add the built content folder.
  std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--content",
                                   (dir / "empty-content").string(), "--frames", "5"};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunApp(args), 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("could not start"));
}

}  // namespace
}  // namespace app
