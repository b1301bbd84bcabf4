/*
 * Tests the consent service on its own, with recorded forms that a test answers by calling the
 * stored callbacks. Gathering shows a form only when the data folder holds no usable answer, and
 * reports completion once the form has been answered. Restarts are imitated by building a second
 * GameRun over the same folder after the first is destroyed. A refusal is remembered just as an
 * agreement is.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "FakePresenters.h"
#include "engine/services/Services.h"

using namespace engine::services;
using namespace testing_services;

namespace {

// One run of the game's services over a data folder: the answer must outlive it.
struct GameRun {
  Services services;
  FakeConsentForms forms;
  int completions = 0;
  std::optional<std::string> error;
  explicit GameRun(const std::string& dataDir) {
    // The ad settings path is left empty, as consent does not depend on it.
    services.Configure({dataDir, "", {}, "fill"});
    services.consent.SetPresenter(&forms);
  }
  void Gather() {
    // The callback keeps the this pointer, so a GameRun must stay where it is until gathering
    // completes.
    services.consent.GatherConsent([this](std::optional<std::string> e) {
      ++completions;
      error = std::move(e);
    });
    // After this one frame the form is up, and tests may answer it straight away.
    services.Update(1.f / 60);
  }
  void Frame() { services.Update(1.f / 60); }
};

TEST(Consent, AskedOnFirstRunAndRememberedAcrossRestarts) {
  TempDir dir;
  LogCapture log;  // the missing ad settings file is not this test's concern
  {
    GameRun first(dir.path);
    EXPECT_FALSE(first.services.consent.CanRequestAds());
    first.Gather();
    ASSERT_EQ(first.forms.shown, (std::vector<std::string>{"consent"}));
    EXPECT_EQ(first.services.consent.Status(), ConsentStatus::Required);
    EXPECT_EQ(first.completions, 0) << "completes only when the form is answered";
    first.forms.form(ConsentFormChoice::Agree);
    // The completion is checked only after another frame has passed since the answer.
    first.Frame();
    EXPECT_EQ(first.completions, 1);
    EXPECT_FALSE(first.error);
    EXPECT_TRUE(first.services.consent.CanRequestAds());
  }
  GameRun second(dir.path);
  // The stored answer is available right after configuration, before any gathering.
  EXPECT_TRUE(second.services.consent.CanRequestAds()) << "known before gathering";
  second.Gather();
  second.Frame();
  EXPECT_TRUE(second.forms.shown.empty());
  EXPECT_EQ(second.completions, 1);
  EXPECT_EQ(second.services.consent.Status(), ConsentStatus::Obtained);
}

TEST(Consent, ManageOptionsDecidesTheAnswer) {
  // true accepts, false refuses, and nullopt means the options were closed without a choice. A
  // refusal still counts as Obtained though ads stay off; no choice leaves the status at Required.
  // In all three cases gathering completes.
  struct Case {
    std::optional<bool> choice;
    bool canRequest;
    ConsentStatus status;
  } cases[] = {{true, true, ConsentStatus::Obtained},
               {false, false, ConsentStatus::Obtained},
               {std::nullopt, false, ConsentStatus::Required}};
  for (const auto& c : cases) {
    TempDir dir;
    LogCapture log;
    GameRun run(dir.path);
    run.Gather();
    run.forms.form(ConsentFormChoice::ManageOptions);
    ASSERT_EQ(run.forms.shown, (std::vector<std::string>{"consent", "privacy"}));
    run.forms.options(c.choice);
    run.Frame();
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(run.services.consent.CanRequestAds(), c.canRequest);
    EXPECT_EQ(run.services.consent.Status(), c.status);
  }
}

TEST(Consent, PrivacyOptionsChangeTheRememberedAnswer) {
  TempDir dir;
  LogCapture log;
  {
    GameRun run(dir.path);
    run.Gather();
    run.forms.form(ConsentFormChoice::Agree);
    run.services.consent.ShowPrivacyOptionsForm([&](std::optional<std::string> e) {
      ++run.completions;
      run.error = e;
    });
    // The agreement just given has to reach the form as its starting value.
    EXPECT_TRUE(run.forms.optionsShownAllowed) << "the form shows the current answer";
    run.forms.options(false);
    run.Frame();
    EXPECT_FALSE(run.error);
    EXPECT_FALSE(run.services.consent.CanRequestAds());
  }
  GameRun restarted(dir.path);
  EXPECT_FALSE(restarted.services.consent.CanRequestAds());
  // The absence of a form shows that the refusal was read back from the folder; without a stored
  // answer, Gather would ask again.
  restarted.Gather();
  EXPECT_TRUE(restarted.forms.shown.empty()) << "a refusal is an answer too";
}

TEST(Consent, WithoutAFormGatheringAndPrivacyOptionsReportErrors) {
  // These services have no presenter, so neither request can show a form.
  Services services;
  std::vector<std::optional<std::string>> results;
  services.consent.GatherConsent([&](std::optional<std::string> e) { results.push_back(e); });
  services.consent.ShowPrivacyOptionsForm([&](std::optional<std::string> e) { results.push_back(e); });
  services.Update(1.f / 60);
  // Each request is answered once, with an error text instead of silence.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0] && results[1]);
  EXPECT_FALSE(services.consent.CanRequestAds());
}

TEST(Consent, AnUnreadableAnswerIsLoggedAndAskedAgain) {
  TempDir dir;
  // The value is neither of the answers the service knows. The file and the log capture are both
  // in place before the run starts, so the error is caught whenever the file is read.
  std::ofstream(dir.path + "/" + kConsentFileName) << "ads = maybe\n";
  LogCapture log;
  GameRun run(dir.path);
  run.Gather();
  EXPECT_EQ(run.forms.shown, (std::vector<std::string>{"consent"}));
  EXPECT_TRUE(log.HasPrefix("E: consent: "));
}

}  // namespace
