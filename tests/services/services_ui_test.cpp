/*
 * Plays the service dialogs as a player would, with taps and the back key fed into the engine's
 * input, and checks both what the services report and what the scene below receives. The fixture
 * lays a full-screen button and a back key listener under the dialogs and counts what gets through
 * to them. A test opens a dialog through its service, steps the engine so it appears, then finds
 * its objects by name. Time moves just when the engine is stepped, so waits are exact and cost no
 * real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "FakePresenters.h"
#include "app/ScreenGeometry.h"
#include "engine/Engine.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/ServicesCanvas.h"

using namespace engine;
using namespace engine::services;
using namespace testing_services;

namespace {

// The scene's controller: takes the back key when no dialog is open.
struct SceneBackKey : Behaviour, BackKeyHandler {
  // Must point at a counter before the first back key arrives, since OnBackKey writes through it
  // unchecked; SetUp does so right after adding the component.
  int* presses = nullptr;
  void OnBackKey() override { ++*presses; }
};

struct ServicesUi : ::testing::Test {
  // Declared before the engine, so it exists while the engine is built and is destroyed after it.
  LogCapture log;  // missing pictures in a test content folder are not the point here
  Engine engine;
  GameObject* canvas = nullptr;
  int sceneTaps = 0;
  int sceneBacks = 0;
  void SetUp() override {
    // A scene button that fills the screen: nothing must reach it through a dialog.
    GameObject* scene = CreateCanvas(engine, "sceneCanvas");
    GameObject* under = scene->AddChild("sceneButton");
    under->transform().StretchToParent();
    under->AddComponent<Image>();
    under->AddComponent<Button>()->onClick.AddListener([this] { ++sceneTaps; });
    scene->AddComponent<SceneBackKey>()->presses = &sceneBacks;
    LoadShippedTexts(engine.localization);
    canvas = game::platform::InstallServicesUi(engine);
    engine.services.ads.SetSettings({"pub", "unit/general", "unit/sandbox"});
  }
  // Presses and releases at the object's centre on screen, with a frame after each, so hit testing
  // decides who gets the tap and a covered button gets none. The frame after the release is also
  // enough for many answers to take effect without another step. A missing name fails the test but
  // returns just from this helper.
  void Tap(const std::string& name) {
    GameObject* target = engine.FindActive(name);
    ASSERT_NE(target, nullptr) << name;
    Vec2 at = app::ScreenCentreOf(*target);
    engine.input.PointerDown(at);
    engine.Step();
    engine.input.PointerUp(at);
    engine.Step();
  }
  // A missing object or text comes back as a readable string, so the comparison fails with the
  // path in its message instead of crashing on a null pointer.
  std::string TextOf(const std::string& path) {
    GameObject* o = engine.FindActive(path);
    if (!o || !o->GetComponent<Text>()) return "(no text " + path + ")";
    return o->GetComponent<Text>()->text;
  }
  // Runs the engine past the load time before returning, because the callback writes to a local
  // variable by reference. The result is null if no ad arrived.
  std::shared_ptr<RewardedAd> LoadedAd() {
    std::shared_ptr<RewardedAd> out;
    engine.services.ads.LoadRewarded(
        "unit/general", {},
        [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { out = std::move(ad); });
    engine.StepSeconds(engine.services.ads.loadSeconds + 0.1f);
    return out;
  }
};

TEST_F(ServicesUi, CloseButtonEndsTheAdWithoutRewardAndNothingBelowIsTapped) {
  auto ad = LoadedAd();
  ASSERT_TRUE(ad);
  int rewards = 0, closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->Show([&](const AdReward&) { ++rewards; });
  // Half a second in, the ad is still short of its reward, so closing it now must report the close
  // alone.
  engine.StepSeconds(0.5f);
  ASSERT_NE(engine.FindActive("adOverlay"), nullptr);
  Tap("btnAdClose");
  engine.StepSeconds(1);
  EXPECT_EQ(engine.FindActive("adOverlay"), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(sceneTaps, 0);
}

TEST_F(ServicesUi, TheOverlayOutlivesSceneLoads) {
  engine.scenes.Register(1, "Other", [](Engine& e) { e.CreateObject("other"); });
  // The dialogs were installed in SetUp, before this load, so the ad shown below depends on their
  // canvas surviving it.
  engine.scenes.LoadSceneNow(1);
  auto ad = LoadedAd();
  int rewards = 0;
  ad->Show([&](const AdReward&) { ++rewards; });
  // The reward comes after adSeconds and the overlay stays for lingerSeconds more; the last half
  // second is margin.
  engine.StepSeconds(engine.services.ads.adSeconds + engine.services.ads.lingerSeconds + 0.5f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(engine.FindActive("adOverlay"), nullptr) << "closes itself after the reward";
}

TEST_F(ServicesUi, ConsentDialogButtonsAnswerTheForm) {
  std::optional<std::string> error;
  int done = 0;
  auto& consent = engine.services.consent;
  consent.GatherConsent([&](std::optional<std::string> e) {
    ++done;
    error = e;
  });
  engine.StepSeconds(0.3f);
  // Going to the options hands the same question on rather than answering it: the callback given
  // to GatherConsent runs once in all, after the choice in the second dialog.
  Tap("btnConsentManage");
  engine.StepSeconds(0.3f);
  EXPECT_EQ(engine.FindActive("consentDialog"), nullptr);
  ASSERT_NE(engine.FindActive("privacyOptions"), nullptr);
  Tap("btnPrivacyAllow");
  engine.StepSeconds(0.3f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(error);
  EXPECT_TRUE(consent.CanRequestAds());

  consent.ShowPrivacyOptionsForm(nullptr);
  engine.StepSeconds(0.3f);
  Tap("btnPrivacyDecline");
  // Declining withdraws the consent given above, with no step beyond those inside Tap.
  EXPECT_FALSE(consent.CanRequestAds());
  EXPECT_EQ(sceneTaps, 0);
}

TEST_F(ServicesUi, StarDialogReportsTheStarsPicked) {
  auto& review = engine.services.review;
  auto request = review.RequestReviewFlow();
  // The request completes in this frame; before it there is no result to launch with.
  engine.Step();
  auto launch = review.LaunchReviewFlow(request->result);
  engine.StepSeconds(0.3f);
  Tap("btnReviewSubmit");  // disabled until a star is picked
  EXPECT_FALSE(launch->isDone);
  Tap("star4");
  Tap("btnReviewSubmit");
  EXPECT_TRUE(launch->isDone);
  EXPECT_EQ(review.lastStars(), 4);
}

TEST_F(ServicesUi, DialogsSpeakThePlayersLanguageAndSwitchAtOnce) {
  struct Shown {
    const char* path;
    const char* pl;
    const char* en;
  };
  const Shown consent[] = {
      {"consentCard/ribbon/title", "Twoja prywatność", "Your privacy"},
      {"consentCard/consentNote", "Możesz to zmienić w każdej chwili w ustawieniach.",
       "You can change this at any time in Settings."},
      {"btnConsentManage/label", "Więcej opcji", "Manage options"},
      {"btnConsentAgree/label", "Zgadzam się", "Agree"},
  };
  // In these tests locale 1 is Polish and 0 is English.
  engine.localization.SelectLocale(1);
  engine.services.consent.GatherConsent(nullptr);
  engine.StepSeconds(0.3f);
  for (const Shown& s : consent) EXPECT_EQ(TextOf(s.path), s.pl);
  engine.localization.SelectLocale(0);  // no frame in between
  // The dialog stays open and no frame runs after the switch, so the captions must be rewritten
  // within SelectLocale itself.
  for (const Shown& s : consent) EXPECT_EQ(TextOf(s.path), s.en);

  engine.localization.SelectLocale(1);
  Tap("btnConsentManage");
  engine.StepSeconds(0.3f);
  EXPECT_EQ(TextOf("privacyCard/ribbon/title"), "Opcje prywatności");
  // No choice has been made yet, and the panel starts from no ads.
  EXPECT_EQ(TextOf("privacyCard/privacyState"), "Teraz: bez reklam");
  EXPECT_EQ(TextOf("btnPrivacyAllow/label"), "Zezwól na reklamy");
}

TEST_F(ServicesUi, TheAdCountdownCountsInPolish) {
  engine.localization.SelectLocale(1);
  auto ad = LoadedAd();
  ASSERT_TRUE(ad);
  ad->Show(nullptr);
  engine.Step();
  const int total = static_cast<int>(engine.services.ads.adSeconds);
  // One frame has gone by and the full number is still expected, so the remaining time rounds up:
  // with 5 s in total, slightly under 5 s left still reads 5.
  EXPECT_EQ(TextOf("adTimerText"), "Nagroda za " + std::to_string(total) + " s");
  engine.localization.SelectLocale(0);
  EXPECT_EQ(TextOf("adTimerText"), "Reward in " + std::to_string(total) + " s") << "the number stays";
  // The linger time keeps the overlay open after the reward, which is why its text can still be
  // read here.
  engine.StepSeconds(engine.services.ads.adSeconds);
  EXPECT_EQ(TextOf("adTimerText"), "Reward earned!");
}

// The dialogs follow one another on the same engine, and sceneBacks is never reset, so a key
// leaking from an early one would also show in the later checks.
TEST_F(ServicesUi, AnOpenDialogTakesTheBackKeyBeforeTheScene) {
  // Consent form: waits for an answer. Privacy options: close unchanged. Review: "not now".
  // Ad: closes early without the reward.
  std::optional<std::string> consentError;
  int consentDone = 0;
  engine.services.consent.GatherConsent([&](std::optional<std::string> e) {
    ++consentDone;
    consentError = e;
  });
  engine.StepSeconds(0.3f);
  ASSERT_NE(engine.FindActive("consentDialog"), nullptr);
  // The form ignores the key but still consumes it: it neither closes nor lets the scene have it.
  engine.input.BackKey();
  engine.StepSeconds(0.3f);
  EXPECT_NE(engine.FindActive("consentDialog"), nullptr) << "the form still wants an answer";
  EXPECT_EQ(consentDone, 0);
  EXPECT_EQ(sceneBacks, 0);
  Tap("btnConsentAgree");
  engine.StepSeconds(0.3f);
  ASSERT_TRUE(engine.services.consent.CanRequestAds());

  int privacyDone = 0;
  engine.services.consent.ShowPrivacyOptionsForm([&](std::optional<std::string>) { ++privacyDone; });
  engine.StepSeconds(0.3f);
  ASSERT_NE(engine.FindActive("privacyOptions"), nullptr);
  engine.input.BackKey();
  engine.StepSeconds(0.3f);
  EXPECT_EQ(engine.FindActive("privacyOptions"), nullptr);
  EXPECT_EQ(privacyDone, 1);
  // The consent agreed to in the first part has to survive this close.
  EXPECT_TRUE(engine.services.consent.CanRequestAds()) << "closed unchanged";
  EXPECT_EQ(sceneBacks, 0);

  auto& review = engine.services.review;
  auto request = review.RequestReviewFlow();
  engine.Step();
  auto launch = review.LaunchReviewFlow(request->result);
  engine.StepSeconds(0.3f);
  ASSERT_NE(engine.FindActive("reviewDialog"), nullptr);
  engine.input.BackKey();
  engine.StepSeconds(0.3f);
  EXPECT_EQ(engine.FindActive("reviewDialog"), nullptr);
  EXPECT_TRUE(launch->isDone);
  // Backing out still completes the launch, with 0 for no stars.
  EXPECT_EQ(review.lastStars(), 0);
  EXPECT_EQ(sceneBacks, 0);

  auto ad = LoadedAd();
  ASSERT_TRUE(ad);
  int rewards = 0, closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->Show([&](const AdReward&) { ++rewards; });
  engine.StepSeconds(0.5f);
  engine.input.BackKey();
  engine.StepSeconds(0.5f);
  EXPECT_EQ(engine.FindActive("adOverlay"), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(sceneBacks, 0);

  // Shows that the listener works at all; without this the zeros above would prove little.
  engine.input.BackKey();
  engine.Step();
  EXPECT_EQ(sceneBacks, 1) << "with every dialog closed the scene has it";
}

}  // namespace
