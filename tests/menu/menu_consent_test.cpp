// The ad consent answered in the game's own panel counts: a refusal switches every ad offer
// off, an agreement on; and the first agreement of all loads an ad at once.
#include "game/parts/AdAvailability.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

class MenuConsent : public MenuTest {
 protected:
  bool WatchAdUsable() { return eng->FindActive("btnWatchAd")->GetComponent<engine::Button>()->IsInteractable(); }
  void AnswerInTheSettings(const std::string& button) {
    Tap("btnSettings");
    Seconds(0.2f);
    Tap("btnConsent");
    Seconds(0.2f);
    Tap(button);
    Seconds(0.2f);
  }
  // Every watch-an-ad button of the scene on screen (those of closed panels follow the
  // advertisement as their panel opens).
  std::vector<engine::Button*> AdButtons() {
    std::vector<engine::Button*> out;
    for (engine::Behaviour* b : eng->behaviours())
      if (auto* follower = dynamic_cast<game::AdAvailability*>(b); follower && follower->button)
        out.push_back(follower->button.get());
    return out;
  }
  void ExpectEveryAdButtonOff() {
    std::vector<engine::Button*> buttons = AdButtons();
    ASSERT_FALSE(buttons.empty());
    for (engine::Button* b : buttons) {
      // A closed panel's button takes its look as the panel opens: open it.
      for (engine::GameObject* up = b->gameObject(); up; up = up->parent()) up->SetActive(true);
    }
    Frames(2);
    for (engine::Button* b : buttons) EXPECT_FALSE(b->IsInteractable()) << b->gameObject()->name;
  }
  void Load(int scene) {
    eng->scenes.LoadScene(scene);
    Seconds(3);
  }
};

TEST_F(MenuConsent, RefusingInTheSettingsSwitchesOffEveryWatchAdButtonAndAgreeingOn) {
  OpenMenu();
  Seconds(2);
  ASSERT_TRUE(WatchAdUsable()) << "an ad is ready with the consent given at the first start";
  AnswerInTheSettings("btnRODONo");
  EXPECT_FALSE(eng->services.consent.CanRequestAds());
  EXPECT_FALSE(WatchAdUsable());

  for (int scene : {game::kSceneLevel, game::kSceneSandbox}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    boot().currentLevel = 1;
    boot().world = 0;
    Load(scene);
    EXPECT_FALSE(boot().CanShowRewarded());
    ExpectEveryAdButtonOff();
  }
  boot().world = -1;
  Load(game::kSceneMenu);
  EXPECT_FALSE(WatchAdUsable());

  AnswerInTheSettings("btnRODOYes");
  EXPECT_TRUE(eng->services.consent.CanRequestAds());
  Seconds(2);
  EXPECT_TRUE(WatchAdUsable()) << "agreeing loads an ad at once";
}

TEST_F(MenuConsent, AFirstAgreementAfterTheMenuOpenedLoadsAnAdAtOnce) {
  game::InstallGame(*eng, config);
  TakeTodaysReward(boot());
  Seconds(3);  // the form waits; the menu opens underneath it
  ASSERT_NE(game::MenuManager::Instance(), nullptr);
  ASSERT_FALSE(WatchAdUsable());
  AgreeToConsent();
  Seconds(2);
  EXPECT_TRUE(WatchAdUsable());
}

}  // namespace
}  // namespace game_test
