// The game's side of analytics, the online-services core and the review prompt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BootRun.h"

using namespace testing_services;

namespace {

// Returns the lines in file order without their newlines, and an empty list if the file cannot be
// opened.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(BootAnalytics, LevelTwelveLogsBothEventsLevelThirteenOne) {
  // The logged number is world * 1000 + level: level 12 in world 2 gives 2012, and level 7 in
  // world 0 stays 7. Level 12 also logs an event of its own, after the general one.
  struct Case {
    int level, world;
    std::vector<std::string> lines;
  } cases[] = {
      {12,
       2,
       {R"({"event":"level_start","params":{"level":2012}})", R"({"event":"level_12_start","params":{}})"}},
      {13, 2, {R"({"event":"level_start","params":{"level":2013}})"}},
      {7, 0, {R"({"event":"level_start","params":{"level":7}})"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    LogCapture log;
    BootRun run(dir.path, "fill", false);
    // Collection is turned on by a check on another thread; an event logged before it finishes
    // would be lost.
    run.services().analytics.WaitForDependencyCheck();
    ASSERT_TRUE(run.services().analytics.CollectionEnabled());
    run.boot().LogLevelStart(c.level, c.world);
    EXPECT_EQ(Lines(run.services().analytics.file()), c.lines) << c.level;
  }
}

TEST(BootAnalytics, LevelEndAndScreenViewsCarryTheirParameters) {
  TempDir dir;
  LogCapture log;
  BootRun run(dir.path, "fill", false);
  run.services().analytics.WaitForDependencyCheck();
  // Level 7 in world 1 is logged as 1 * 1000 + 7 = 1007.
  run.boot().LogLevelEnd(7, 1);
  run.boot().LogScreenView("menu");
  EXPECT_EQ(Lines(run.services().analytics.file()),
            (std::vector<std::string>{R"({"event":"level_end","params":{"level":1007}})",
                                      R"({"event":"screen_view","params":{"content_type":"menu"}})"}));
  EXPECT_TRUE(run.services().sessionAnalytics.started());
}

TEST(BootOnline, StartLogsSuccessAndARefusedStartLogsTheError) {
  TempDir dir;
  LogCapture log;
  BootRun run(dir.path, "fill", false);
  auto& boot = run.boot();
  boot.Initialize(&game::BootScene::OnSuccess, &game::BootScene::OnError);
  // The start finishes in the background, so the test waits here to make sure the second call
  // meets services that are already running.
  run.services().online.Wait();
  boot.Initialize(&game::BootScene::OnSuccess, &game::BootScene::OnError);  // already started
  EXPECT_TRUE(log.Has("I: Online services initialized."));
  EXPECT_TRUE(log.HasPrefix("E: Online services failed to initialize: "));
  // The error line comes last, and its text must end in a full stop.
  EXPECT_EQ(log.lines.back().back(), '.');
}

TEST(BootReview, RatingShowsTheStarDialogAndClearsTheTicket) {
  TempDir dir;
  LogCapture log;
  BootRun run(dir.path, "fill", true);
  // The first-run consent form is answered first to clear it away before the review dialog.
  run.Tap("btnConsentAgree");
  run.boot().GetRate();
  run.engine->StepSeconds(0.5f);
  ASSERT_TRUE(run.Visible("reviewDialog"));
  // The ticket is held while the dialog is open and cleared once the rating has been submitted.
  EXPECT_TRUE(run.boot().reviewTicket.has_value());
  run.Tap("star5");
  run.Tap("btnReviewSubmit");
  run.engine->StepSeconds(0.3f);
  EXPECT_FALSE(run.boot().reviewTicket.has_value());
  EXPECT_FALSE(run.Visible("reviewDialog"));
}

TEST(BootReview, AFailedRequestIsSilent) {
  TempDir dir;
  LogCapture log;
  // With no dialogs installed the review request has nothing to show, so it fails.
  BootRun run(dir.path, "fill", false);
  run.engine->StepSeconds(0.5f);  // past the boot's own start-up lines
  size_t before = log.lines.size();
  run.boot().GetRate();
  run.engine->StepSeconds(0.5f);
  EXPECT_FALSE(run.boot().reviewTicket.has_value());
  // Comparing the number of lines catches output of any wording, errors included.
  EXPECT_EQ(log.lines.size(), before);
}

}  // namespace
