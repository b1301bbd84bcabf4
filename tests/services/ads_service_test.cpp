/*
 * Tests the ad service alone, with a recording overlay instead of the real dialog and stepped
 * engine time instead of real waiting. A test asks for an ad, steps past the load delay, shows the
 * ad and then steps to chosen moments around its end. Load and Watch collect the answers and
 * events that arrive during those steps. The last tests read ad settings files and check what gets
 * logged about them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePresenters.h"
#include "engine/Engine.h"

using namespace engine;
using namespace engine::services;
using namespace testing_services;

namespace {

// answered tells a load still waiting from one that has come back, since ad and error are both
// empty until then.
struct Loaded {
  bool answered = false;
  std::shared_ptr<RewardedAd> ad;
  std::optional<AdError> error;
};

// The answer comes in a later step, after this function has returned, so the result lives on the
// heap and the callback shares its ownership.
std::shared_ptr<Loaded> Load(AdService& ads, const std::string& unit) {
  auto out = std::make_shared<Loaded>();
  ads.LoadRewarded(unit, AdRequest{}, [out](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    out->answered = true;
    out->ad = std::move(ad);
    out->error = std::move(error);
  });
  return out;
}

// Records the ad's events in order.
std::shared_ptr<std::vector<std::string>> Watch(RewardedAd& ad) {
  // The three callbacks share the list, so it lasts as long as either the ad or the test needs it.
  auto events = std::make_shared<std::vector<std::string>>();
  ad.onOpened = [events] { events->push_back("opened"); };
  ad.onClosed = [events] { events->push_back("closed"); };
  ad.onFailedToShow = [events](const AdError& e) { events->push_back("failed: " + e.message); };
  return events;
}

struct AdsFixture : ::testing::Test {
  Engine engine;
  // ads refers into engine, so engine has to be declared, and thereby constructed, first.
  AdService& ads = engine.services.ads;
  FakeAdOverlay overlay;
  void SetUp() override {
    ads.SetSettings({"pub-test", "unit/general", "unit/sandbox"});
    ads.SetPresenter(&overlay);
  }
  // Returns null if the load failed. The extra 0.05 s puts the clock just past the load delay.
  std::shared_ptr<RewardedAd> LoadedAd() {
    auto loaded = Load(ads, "unit/general");
    engine.StepSeconds(ads.loadSeconds + 0.05f);
    return loaded->ad;
  }
};

TEST_F(AdsFixture, LoadAnswersAfterTheLoadDelayByFillMode) {
  struct Case {
    AdFillMode mode;
    bool ad;
    int errorCode;
  } cases[] = {{AdFillMode::Fill, true, 0}, {AdFillMode::NoFill, false, 3}, {AdFillMode::Error, false, 2}};
  for (const auto& c : cases) {
    ads.SetFillMode(c.mode);
    auto loaded = Load(ads, "unit/general");
    // The two steps fall on either side of the deadline: first 0.1 s before it, then 0.15 s
    // further, which is 0.05 s past it.
    engine.StepSeconds(ads.loadSeconds - 0.1f);
    EXPECT_FALSE(loaded->answered) << "no answer before the load delay";
    engine.StepSeconds(0.15f);
    ASSERT_TRUE(loaded->answered);
    EXPECT_EQ(loaded->ad != nullptr, c.ad);
    // A missing error counts as code 0, so the Fill case expects 0.
    EXPECT_EQ(loaded->error ? loaded->error->code : 0, c.errorCode);
    if (c.ad) {
      EXPECT_NE(loaded->ad->ResponseInfo().find("unit/general"), std::string::npos);
    }
  }
}

TEST_F(AdsFixture, UnconfiguredUnitFailsToLoad) {
  auto loaded = Load(ads, "");
  // A single frame is enough here: an empty unit is refused without the load delay.
  engine.Step();
  ASSERT_TRUE(loaded->error);
  EXPECT_EQ(loaded->ad, nullptr);
}

TEST_F(AdsFixture, WatchedToTheEndEarnsTheRewardThenCloses) {
  auto ad = LoadedAd();
  ASSERT_TRUE(ad && ad->CanShowAd());
  auto events = Watch(*ad);
  int rewards = 0;
  ad->Show([&](const AdReward&) { ++rewards; });
  EXPECT_TRUE(overlay.open);
  // The ad is spent as soon as it is shown, not when it closes.
  EXPECT_FALSE(ad->CanShowAd());
  // Stops 0.2 s before the ad's end; the next 0.3 s carry it 0.1 s past the end, where the reward
  // is due but the overlay still lingers.
  engine.StepSeconds(ads.adSeconds - 0.2f);
  EXPECT_EQ(rewards, 0);
  EXPECT_GT(overlay.countdown, 0.f);
  engine.StepSeconds(0.3f);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(overlay.rewardShown);
  EXPECT_TRUE(overlay.open) << "the overlay stays a moment after the reward";
  engine.StepSeconds(ads.lingerSeconds + 0.1f);
  EXPECT_FALSE(overlay.open);
  EXPECT_EQ(*events, (std::vector<std::string>{"opened", "closed"}));
  // Checked again after closing, because the close must not pay a second time.
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFixture, ClosingEarlyEarnsNothing) {
  auto ad = LoadedAd();
  auto events = Watch(*ad);
  int rewards = 0;
  ad->Show([&](const AdReward&) { ++rewards; });
  engine.StepSeconds(ads.adSeconds - 1);
  overlay.TapClose();
  EXPECT_FALSE(overlay.open);
  // Runs well past the moment the reward would have been due, so a timer left running after the
  // close would show up.
  engine.StepSeconds(ads.adSeconds);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(*events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(AdsFixture, AnAdShowsOnceAndNeedsAnOverlay) {
  auto ad = LoadedAd();
  auto events = Watch(*ad);
  ad->Show(nullptr);
  overlay.TapClose();
  ad->Show(nullptr);  // already spent
  engine.Step();
  // The first Show gives opened and closed, the second only a failure, which makes three.
  ASSERT_EQ(events->size(), 3u);
  EXPECT_EQ(events->back().rfind("failed: ", 0), 0u);

  auto second = LoadedAd();
  auto secondEvents = Watch(*second);
  // The overlay is removed only after the ad has loaded, so the failure comes from Show and not
  // from the load.
  ads.SetPresenter(nullptr);
  second->Show(nullptr);
  engine.Step();
  ASSERT_EQ(secondEvents->size(), 1u);
  EXPECT_EQ(secondEvents->front().rfind("failed: ", 0), 0u);
}

TEST_F(AdsFixture, DestroyedAdDeliversNoMoreEvents) {
  auto ad = LoadedAd();
  auto events = Watch(*ad);
  int rewards = 0;
  ad->Show([&](const AdReward&) { ++rewards; });
  // No frame runs between Show and Destroy, so even the opened event must be dropped.
  ad->Destroy();
  engine.StepSeconds(ads.adSeconds + ads.lingerSeconds + 0.5f);
  EXPECT_TRUE(events->empty());
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsFixture, InitialisationReportsAdaptersOrFailsWithoutAnAccount) {
  std::optional<AdInitStatus> status;
  bool answered = false;
  ads.Initialize([&](std::optional<AdInitStatus> s) {
    answered = true;
    status = std::move(s);
  });
  engine.StepSeconds(ads.initSeconds + 0.05f);
  ASSERT_TRUE(answered && status);
  ASSERT_FALSE(status->adapters.empty());
  EXPECT_EQ(status->adapters.front().state, "Ready");

  // Settings without a publisher make initialisation fail. status still holds the first result
  // here, so finding it empty at the end proves that the second answer replaced it.
  ads.SetSettings({});
  answered = false;
  ads.Initialize([&](std::optional<AdInitStatus> s) {
    answered = true;
    status = std::move(s);
  });
  engine.StepSeconds(ads.initSeconds + 0.05f);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(status);
}

TEST(AdSettings, ReadFromTheSettingsFileAndMissingKeysAreLogged) {
  TempDir dir;
  std::string file = dir.path + "/ads.ini";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    // The fourth line has no equals sign and sandbox_unit is left out, which gives the two logged
    // errors below. The comment line counts too, hence the 4 in the message.
    std::fputs("# account\npublisher = pub-1\ngeneral_unit = a/b\nnot a setting\n", f);
    std::fclose(f);
  }
  LogCapture log;
  AdSettings s = LoadAdSettings(file);
  EXPECT_EQ(s.publisher, "pub-1");
  EXPECT_EQ(s.generalUnit, "a/b");
  EXPECT_EQ(s.sandboxUnit, "");
  EXPECT_TRUE(log.HasPrefix("E: " + file + ":4: expected"));
  EXPECT_TRUE(log.HasPrefix("E: ads: " + file + " has no \"sandbox_unit\""));

  // An unreadable file yields empty settings and a logged error, not an exception.
  EXPECT_EQ(LoadAdSettings(dir.path + "/missing.ini").generalUnit, "");
  EXPECT_TRUE(log.HasPrefix("E: ads: cannot read the ad settings file"));
}

TEST(AdSettings, ShippedSettingsNameBothUnitsAndThePublisher) {
  LogCapture log;
  AdSettings s = LoadAdSettings(std::string(TA_SOURCE_DIR) + "/content/settings/ads.ini");
  EXPECT_FALSE(s.publisher.empty());
  EXPECT_FALSE(s.generalUnit.empty());
  EXPECT_FALSE(s.sandboxUnit.empty());
  EXPECT_NE(s.generalUnit, s.sandboxUnit);
  // A missing key or a malformed line would have been logged, so an empty log shows that the
  // shipped file has neither.
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
