// The level's watch-an-ad offers are usable only while an advertisement can be shown, and
// the out-of-mana panel always leaves the player a way on.
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class AdOffers : public GameTest {
 protected:
  void OpenOutOfMana(int coins) {
    OpenLevel(0, 1, [coins](game::BootScene& b) {
      b.SetWorld(0);
      b.DBSetMana(0, 1);
      b.DBSetCopyCoins(coins);
    });
    ASSERT_TRUE(gm().manaCanvas->gameObject()->activeSelf());
    Seconds(2);  // the level's advertisement, if any, has loaded
  }
  engine::Button* ButtonNamed(const std::string& name) {
    // Gives null when no active object has the name. Look uses the result unchecked, so its button
    // must be on screen.
    engine::GameObject* o = eng->FindActive(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  // Reads the opacity that the button's state puts on its picture: 1 when usable, 0.4 when
  // disabled.
  float Look(const std::string& name) { return ButtonNamed(name)->targetGraphic()->opacityLimit(); }
  bool Shown(const std::string& name) { return eng->FindActive(name) != nullptr; }
  bool AdOnScreen() {
    // This lookup can return an object that is inactive, so being found is not enough to count as
    // on screen.
    engine::GameObject* ad = eng->FindAnywhere("adOverlay");
    return ad && ad->activeInHierarchy();
  }
};

TEST_F(AdOffers, OutOfManaWithFewCoinsAndNoAdSaysSoAndLetsThePlayerLeave) {
  // Set before the level opens, so that its ad loading already runs in this mode.
  config.adsMode = "nofill";
  OpenOutOfMana(30);
  EXPECT_FALSE(ButtonNamed("btnBuyMana")->interactable());
  EXPECT_FALSE(ButtonNamed("btnManaAd")->interactable());
  EXPECT_FLOAT_EQ(Look("btnManaAd"), 0.4f);
  ASSERT_TRUE(Shown("noAdNote"));
  EXPECT_EQ(eng->FindActive("noAdNote")->GetComponent<engine::Text>()->text,
            "No advertisement to watch right now.");
  // Both buttons are disabled, so neither tap may bring up the loader or touch the coins.
  Tap("btnBuyMana");
  Tap("btnManaAd");
  EXPECT_FALSE(gm().loaderCanvas->IsShown()) << "no loader that leads nowhere";
  EXPECT_EQ(StoredCoins(), 30) << "a refill for coins stays refused below the price";
  Tap("btnManaMenu");
  Seconds(0.5f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_EQ(StoredCoins(), 30);
}

TEST_F(AdOffers, OutOfManaWithAnAdToWatchOffersItWithoutTheNote) {
  OpenOutOfMana(30);
  EXPECT_TRUE(ButtonNamed("btnManaAd")->interactable());
  EXPECT_FLOAT_EQ(Look("btnManaAd"), 1);
  EXPECT_FALSE(Shown("noAdNote"));
  EXPECT_TRUE(Shown("btnManaMenu"));
  Tap("btnManaAd");
  Seconds(8);  // the ad plays to its end
  // The finished ad closes the panel and leaves the coins as they were.
  EXPECT_FALSE(gm().manaCanvas->gameObject()->activeSelf());
  EXPECT_EQ(StoredCoins(), 30);
}

TEST_F(AdOffers, DeclinedConsentShowsTheAdButtonsDisabled) {
  declineConsent = true;
  OpenLevel(0, 1);
  Seconds(2);
  ASSERT_FALSE(eng->services.consent.CanRequestAds());
  EXPECT_FALSE(ButtonNamed("btnWatchAd")->interactable());
  EXPECT_FLOAT_EQ(Look("btnWatchAd"), 0.4f);
  // The disabled button stays on screen and can still be tapped, but the tap must lead nowhere.
  Tap("btnWatchAd");
  EXPECT_FALSE(gm().loaderCanvas->IsShown());
}

TEST_F(AdOffers, AnAdLoadedBeforeConsentWasWithdrawnIsNotShown) {
  OpenLevel(0, 1);
  Seconds(2);
  // An ad has to be ready first, or its absence later would prove nothing about consent.
  ASSERT_TRUE(boot().rewardedAd && boot().rewardedAd->CanShowAd());
  ASSERT_TRUE(ButtonNamed("btnWatchAd")->interactable());
  boot().OpenPrivacyOptions();
  Seconds(0.3f);
  Tap("btnPrivacyDecline");
  Seconds(0.3f);
  ASSERT_FALSE(eng->services.consent.CanRequestAds());
  EXPECT_FALSE(ButtonNamed("btnWatchAd")->interactable());
  // Called directly, past the disabled button, so the refusal has to come from the show call
  // itself.
  boot().ShowRewarded();
  Seconds(0.5f);
  EXPECT_FALSE(AdOnScreen());
  // As long as the test above gives an ad to play to its end, so coins paid late would still be
  // noticed.
  Seconds(8);
  EXPECT_EQ(StoredCoins(), 100);
}

}  // namespace
}  // namespace game_test
