// The game's side of rewarded ads, consent and the ad service start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootRun.h"

using namespace testing_services;

namespace {

// One frame at 60 frames a second, added to a delay to step just past it.
constexpr float kFrame = 1.f / 60;

// Members of the fixture outlive the BootRun inside a test, so the log is captured from the
// engine's start to its end and the folder is removed only after the engine is gone.
struct BootAds : ::testing::Test {
  TempDir dir;
  LogCapture log;
  int Count(const std::string& line) const {
    int n = 0;
    // Each comparison adds 0 or 1, so only whole-line matches are counted.
    for (const auto& l : log.lines) n += l == line;
    return n;
  }
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : log.lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

// The first-run consent dialog, answered yes.
void Agree(BootRun& run) {
  // The dialog needs a frame or two to appear. If it is not there, as in a run without the
  // dialogs, nothing is tapped.
  run.engine->StepFrames(2);
  if (run.Visible("btnConsentAgree")) run.Tap("btnConsentAgree");
}

// Level scene active with an ad loaded for it.
void LevelWithAd(BootRun& run) {
  Agree(run);
  run.engine->scenes.LoadSceneNow(game::kSceneLevel);
  // false asks for the general unit, true for the sandbox one.
  run.boot().RequestRewarded(false);
  run.engine->StepSeconds(run.services().ads.loadSeconds + 0.1f);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(run.boot().rewardedAd && run.boot().rewardedAd->CanShowAd());
}

TEST_F(BootAds, DeclinedConsentRequestsNoAds) {
  BootRun run(dir.path);
  run.engine->StepFrames(2);
  // The refusal takes two dialogs: managing the options opens the privacy form, which has the
  // decline button.
  run.Tap("btnConsentManage");
  run.Tap("btnPrivacyDecline");
  run.boot().RequestRewarded(false);
  // Waits a second longer than a load takes, so a request that slipped through would have been
  // logged by now.
  run.engine->StepSeconds(run.services().ads.loadSeconds + 1);
  EXPECT_EQ(run.boot().rewardedAd, nullptr);
  EXPECT_EQ(CountPrefix("I: Rewarded ad loaded with response : "), 0);
}

TEST_F(BootAds, ClosingEarlyGrantsNothingAndStartsTheNextLoad) {
  BootRun run(dir.path);
  LevelWithAd(run);
  auto first = run.boot().rewardedAd;
  run.boot().ShowRewarded();
  run.engine->StepSeconds(2);
  run.Tap("btnAdClose");
  // Long enough for the old ad to be dropped but shorter than a load, so rewardedAd is empty for
  // the moment.
  run.engine->StepSeconds(0.1f);
  EXPECT_TRUE(log.Has("I: Destroying rewarded ad.")) << "the closed ad is dropped for a new load";
  EXPECT_EQ(run.boot().rewardedAd, nullptr);
  // The time beyond the load gives a wrongly delayed reward the chance to appear in grants.
  run.engine->StepSeconds(run.services().ads.loadSeconds + 5);
  EXPECT_TRUE(run.grants.empty());
  ASSERT_TRUE(run.boot().rewardedAd);
  EXPECT_NE(run.boot().rewardedAd, first);
  EXPECT_TRUE(run.boot().rewardedAd->CanShowAd());
  EXPECT_EQ(run.boot().rewardedAd->unitId(), run.services().ads.settings().generalUnit);
  // The agreement's own load, the level's and the one after closing.
  EXPECT_EQ(CountPrefix("I: Rewarded ad loaded with response : "), 3);
}

TEST_F(BootAds, TheRewardReachesTheActiveScenesReceiverWhicheverSceneItIs) {
  struct Case {
    int scene;
    int grants;
  } cases[] = {{game::kSceneMenu, 1},
               {game::kSceneLevel, 1},
               {game::kSceneSandbox, 1},
               {game::kSceneCollection, 0},
               {5, 1}};  // a scene added later needs no list of scenes to be paid
  for (const auto& c : cases) {
    // caseDir has the same path as dir, since both take it from the test's name. Creating it
    // empties the folder, so each case starts with no remembered consent.
    TempDir caseDir;
    BootRun run(caseDir.path, "fill", true);
    Agree(run);
    run.boot().RequestRewarded(true);  // loaded while the boot scene is up
    run.engine->StepSeconds(run.services().ads.loadSeconds + 0.1f);
    // The scene changes after the ad has loaded, so the reward must go to the scene active when it
    // is earned, not to the one that asked for the ad.
    run.engine->scenes.LoadSceneNow(c.scene);
    run.boot().ShowRewarded();
    run.engine->StepSeconds(run.services().ads.adSeconds + 0.2f);
    std::map<int, int> expected;
    // grants has entries only for scenes that were paid, so the collection is expected to leave
    // the map empty rather than hold a zero.
    if (c.grants) expected[c.scene] = c.grants;
    EXPECT_EQ(run.grants, expected) << "scene " << c.scene;
    EXPECT_EQ(run.boot().rewardedAd->unitId(), run.services().ads.settings().sandboxUnit)
        << "the next load keeps the unit";
  }
}

TEST_F(BootAds, ShowRewardedWithoutALoadedAdDoesNothing) {
  BootRun run(dir.path);
  run.engine->scenes.LoadSceneNow(game::kSceneLevel);
  run.boot().ShowRewarded();  // nothing requested
  run.boot().RequestRewarded(false);
  run.engine->StepSeconds(run.services().ads.loadSeconds / 2);
  run.boot().ShowRewarded();  // still loading
  run.engine->Step();
  EXPECT_FALSE(run.services().ads.IsShowing());
  EXPECT_FALSE(run.Visible("adOverlay"));
  // Leaves ample time for a late grant to appear.
  run.engine->StepSeconds(10);
  EXPECT_TRUE(run.grants.empty());
}

TEST_F(BootAds, FailedLoadsLeaveNothingToShow) {
  struct Case {
    const char* mode;
    const char* error;
  } cases[] = {{"nofill", "No fill"}, {"error", "Network error"}};
  for (const auto& c : cases) {
    TempDir caseDir;
    BootRun run(caseDir.path, c.mode);
    Agree(run);
    run.engine->scenes.LoadSceneNow(game::kSceneLevel);
    run.boot().RequestRewarded(false);
    run.engine->StepSeconds(run.services().ads.loadSeconds + 0.1f);
    EXPECT_EQ(run.boot().rewardedAd, nullptr) << c.mode;
    // The agreement's own load and the level's.
    EXPECT_EQ(CountPrefix(std::string("E: Rewarded ad failed to load an ad with error : ") + c.error), 2)
        << c.mode;
    run.boot().ShowRewarded();
    run.engine->StepSeconds(run.services().ads.adSeconds + 2);
    EXPECT_FALSE(run.services().ads.IsShowing());
    EXPECT_TRUE(run.grants.empty());
  }
  // Two cases with two failed loads each make 4; a retry would raise the number.
  EXPECT_EQ(CountPrefix("E: Rewarded ad failed"), 4) << "nothing is retried";
}

TEST_F(BootAds, InitialisationRunsOnceAndAFailedOneMayBeRetried) {
  BootRun run(dir.path, "fill", false);  // no consent form: the start-up does not initialise
  auto& boot = run.boot();
  auto& ads = run.services().ads;
  // _isInitialized has three states: empty before a start or after a failed one, false while a
  // start is running, true once it is complete.
  ASSERT_FALSE(boot._isInitialized.has_value());
  // This is a copy, so the account survives the empty settings set next and can be put back for
  // the retry.
  auto account = ads.settings();
  ads.SetSettings({});  // no publisher account: the network refuses
  boot.InitializeAds();
  EXPECT_EQ(boot._isInitialized, std::optional<bool>(false));
  boot.InitializeAds();  // while running
  // The second call finds a start in progress and does nothing, so the line is logged once.
  EXPECT_EQ(Count("I: Initializing the ad service."), 1);
  run.engine->StepSeconds(ads.initSeconds + kFrame);
  EXPECT_TRUE(log.Has("E: Ad service initialization failed."));
  EXPECT_FALSE(boot._isInitialized.has_value());

  ads.SetSettings(account);
  boot.InitializeAds();
  run.engine->StepSeconds(ads.initSeconds + kFrame);
  EXPECT_EQ(boot._isInitialized, std::optional<bool>(true));
  EXPECT_TRUE(log.Has("I: Adapter LocalRewardedNetwork is Ready"));
  EXPECT_TRUE(log.Has("I: Ad service initialization complete."));
  boot.InitializeAds();
  // One line from the failed start and one from the retry; the call after success adds none.
  EXPECT_EQ(Count("I: Initializing the ad service."), 2);
}

TEST_F(BootAds, ConsentIsAskedOnceAndRememberedAcrossARestart) {
  {
    // The inner scope ends the first run before the second opens the same folder, as a real
    // restart would.
    BootRun first(dir.path);
    first.engine->StepSeconds(0.3f);
    ASSERT_TRUE(first.Visible("consentDialog"));
    EXPECT_FALSE(first.boot()._isInitialized.has_value()) << "no ads before consent";
    first.Tap("btnConsentAgree");
    first.engine->StepSeconds(1);
    EXPECT_TRUE(log.Has("I: Consent status updated: Obtained"));
    EXPECT_EQ(first.boot()._isInitialized, std::optional<bool>(true));
  }
  // Drops the first run's lines, so the order and the count below concern the restart only.
  log.lines.clear();
  BootRun second(dir.path);
  second.engine->StepSeconds(1);
  EXPECT_FALSE(second.Visible("consentDialog"));
  ASSERT_GE(log.lines.size(), 2u);
  auto init = std::find(log.lines.begin(), log.lines.end(), "I: Initializing the ad service.");
  auto gather = std::find(log.lines.begin(), log.lines.end(), "I: Gathering ad consent.");
  ASSERT_TRUE(init != log.lines.end() && gather != log.lines.end());
  EXPECT_LT(init, gather) << "an earlier answer initialises before gathering";
  // Gathering also completes in this run, and must not start the initialisation a second time.
  EXPECT_EQ(Count("I: Initializing the ad service."), 1);
}

TEST_F(BootAds, PrivacyOptionsLogTheOutcome) {
  {
    BootRun withForm(dir.path);
    withForm.Tap("btnConsentAgree");  // the first-run form comes first
    withForm.boot().OpenPrivacyOptions();
    withForm.engine->StepSeconds(0.3f);
    withForm.Tap("btnPrivacyDecline");
    withForm.engine->Step();
    EXPECT_TRUE(log.Has("I: Privacy form opened successfully."));
  }
  // This names the same folder as dir and empties it, so the answers given above are gone.
  TempDir other;
  // Without the dialogs no privacy form can be shown, which gives the error checked below.
  BootRun withoutForm(other.path, "fill", false);
  withoutForm.boot().OpenPrivacyOptions();
  withoutForm.engine->Step();
  EXPECT_TRUE(log.HasPrefix("E: Failed to show consent privacy form with error: "));
}

}  // namespace
