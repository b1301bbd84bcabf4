/*
 * Checks which controls of a level respond, and when: the paid buttons, the back key, the bottom
 * bar and the rating panel. Much of it is about who gets a back press: an advertisement, the
 * review prompt or a visible loader keeps it from the level, and otherwise it toggles the exit
 * panel. Input takes effect on the next step, so a frame or more runs between a key press and its
 * check. The rating tests restart the game to see what it remembers.
 */
#include "engine/tween/TweenManager.h"
#include "game/level/RatingButtons.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Controls : public GameTest {
 protected:
  // The graphic's opacity limit is how a button shows its state: 1 when usable, 0.4 when it cannot
  // be bought.
  float Look(engine::Button* b) { return b->targetGraphic()->opacityLimit(); }
  // The picture sits on the star's first child. The star must be active, since the search result
  // is used without a null check.
  std::string StarPicture(int n) {
    return eng->FindActive("star" + std::to_string(n))->GetChild(0)->GetComponent<engine::Image>()->sprite;
  }
};

// 100 coins cover a hint at 70 but not a skip at 140.
TEST_F(Controls, PaidButtonsFollowTheStoredBalance) {
  OpenLevel(0, 1);  // 100 coins
  game::GameManager& g = gm();
  EXPECT_FALSE(g.buttonSkip->interactable());
  EXPECT_FLOAT_EQ(Look(g.buttonSkip.get()), 0.4f);
  EXPECT_TRUE(g.buttonHint->interactable());
  EXPECT_FLOAT_EQ(Look(g.buttonHint.get()), 1);
}

// 140 coins are exactly the skip price, so only the level's place in the world can disable the
// button.
TEST_F(Controls, LastLevelOfAWorldCannotBeSkipped) {
  OpenLevel(0, 12, [](game::BootScene& b) { b.DBSetCopyCoins(140); });
  EXPECT_FALSE(gm().buttonSkip->interactable());
  EXPECT_FLOAT_EQ(Look(gm().buttonSkip.get()), 0.4f);
  EXPECT_TRUE(gm().buttonHint->interactable());
}

TEST_F(Controls, BackKeyTogglesTheExitPanel) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  eng->input.BackKey();
  Frames(1);
  EXPECT_TRUE(g.canvasExit->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(g.canvasExit->opacity(), 1);
  eng->input.BackKey();
  Frames(1);
  EXPECT_FALSE(g.canvasExit->gameObject()->activeSelf());
  // Closing takes effect within the frame, while opening needs up to 0.1 s to fade in.
  EXPECT_FLOAT_EQ(g.canvasExit->opacity(), 0);
}

TEST_F(Controls, BackKeyDuringAnAdClosesTheAdNotTheLevel) {
  OpenLevel(0, 1);
  Seconds(1.5f);  // the level's advertisement has loaded
  ASSERT_TRUE(boot().rewardedAd) << "no ad loaded";
  gm().ShowRewarded(false, false);
  Seconds(1.1f);
  // The search finds active objects only, so the pointer is taken while the overlay shows and
  // asked about its state after closing.
  engine::GameObject* ad = eng->FindActive("adOverlay");
  ASSERT_NE(ad, nullptr);
  eng->input.BackKey();
  Seconds(1);
  EXPECT_FALSE(ad->activeInHierarchy());
  EXPECT_FALSE(gm().canvasExit->gameObject()->activeSelf());
  // Watched to the end, the advertisement would have made this 150.
  EXPECT_EQ(StoredCoins(), 100) << "closed early: no reward";
}

TEST_F(Controls, BackKeyClosesTheReviewPromptBeforeItReachesTheLevel) {
  OpenLevel(0, 1);
  boot().GetRate();  // the prompt level 30 opens
  Seconds(0.5f);
  ASSERT_NE(eng->FindActive("reviewDialog"), nullptr);
  eng->input.BackKey();
  Seconds(0.3f);
  EXPECT_EQ(eng->FindActive("reviewDialog"), nullptr);
  EXPECT_FALSE(gm().canvasExit->gameObject()->activeSelf());
  eng->input.BackKey();
  Frames(1);
  EXPECT_TRUE(gm().canvasExit->gameObject()->activeSelf()) << "with the prompt gone the level has it";
}

TEST_F(Controls, BackKeyDoesNothingWhileTheLoaderShows) {
  OpenLevel(0, 1);
  gm().ShowLoader(1);
  Frames(3);
  eng->input.BackKey();
  Frames(1);
  EXPECT_FALSE(gm().canvasExit->gameObject()->activeSelf());
  EXPECT_TRUE(gm().loaderCanvas->IsShown());
  gm().HideLoader();
  // Only this second press may count. Had the first been kept for later, the pair would have
  // opened and closed the panel.
  eng->input.BackKey();
  Frames(1);
  EXPECT_TRUE(gm().canvasExit->gameObject()->activeSelf()) << "a hidden loader keeps nothing";
}

TEST_F(Controls, BackKeyDuringTheLoadOfTheNextLevelDoesNothing) {
  OpenLevel(0, 3);
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  Seconds(4);
  Tap("nextLevel");
  ASSERT_TRUE(gm().loaderCanvas->IsShown());
  // This reference turns false once the finished level's manager is destroyed, which marks the
  // moment of the scene change.
  engine::Ref<game::GameManager> finished(&gm());
  // 120 frames are 2 s, longer than the loader's 1.5 s, with a back press every 20 frames.
  for (int frame = 0; frame < 120 && finished; ++frame) {
    if (frame % 20 == 0) eng->input.BackKey();
    Frames(1);
    // From here gm() would no longer mean the finished level, so the loop ends before using it.
    if (!finished) break;
    EXPECT_FALSE(gm().canvasExit->gameObject()->activeSelf()) << "frame " << frame;
  }
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_EQ(gm().level, 4);
  EXPECT_FALSE(gm().canvasExit->gameObject()->activeSelf()) << "nothing carried over to the next level";
}

// The bottom bar fades in after the last icon has started to appear (1.44 s on a level of
// ten items, then 0.2 s): a tap before it can be seen does nothing.
TEST_F(Controls, TheBottomBarTakesTapsOnlyOnceItCanBeSeen) {
  OpenLevel(0, 10);
  game::GameManager& g = gm();
  // 1.45 s is just after the fade begins; 0.1 s later it is past its middle, 0.11 s into 0.2 s.
  Seconds(1.45f);
  ASSERT_LT(g.canvasBottomButtons->opacity(), 0.5f);
  TapNow("btnExit");
  EXPECT_FALSE(g.canvasExit->gameObject()->activeSelf());
  Seconds(0.1f);
  ASSERT_GT(g.canvasBottomButtons->opacity(), 0.5f);
  TapNow("btnExit");
  EXPECT_TRUE(g.canvasExit->gameObject()->activeSelf());
}

// Any rating is thanked and none leads to the store page: sending only high ratings there
// would be review gating.
TEST_F(Controls, EveryRatingIsThankedAndNoneOpensTheStore) {
  for (int stars : {1, 3, 5}) {
    SCOPED_TRACE(std::to_string(stars) + " stars");
    // The rating is stored in the data directory, so later rounds need it emptied or the panel
    // would not open again.
    if (game::GameManager::Instance()) {
      Restart();
      fs::remove_all(config.dataDir);
    }
    OpenLevel(0, 6);
    ASSERT_TRUE(gm().canvasRate->gameObject()->activeSelf());
    Seconds(0.3f);
    Tap("star" + std::to_string(stars));
    EXPECT_EQ(StarPicture(stars), "rating/rate_star_on");
    // There is no sixth star to look up after the fifth.
    if (stars < 5) {
      EXPECT_EQ(StarPicture(stars + 1), "rating/rate_star_off");
    }
    Tap("btnRate");
    EXPECT_TRUE(eng->application.OpenedUrls().empty());
    EXPECT_TRUE(eng->FindActive("rateThanks"));
    // The stored value is 1 for one, three or five stars alike: it records that the player rated,
    // not how high.
    EXPECT_EQ(boot().DBGetRating(), 1);
    Seconds(game::ButtonRate::kThanksTime + 0.2f);
    EXPECT_FALSE(gm().canvasRate->gameObject()->activeSelf());
  }
  // The data directory is kept this time, so the rating from the last round is still there.
  Restart();
  OpenLevel(0, 6);
  EXPECT_FALSE(gm().canvasRate->gameObject()->activeSelf()) << "a player who rated is not asked again";
}

TEST_F(Controls, NotNowTwiceAndTheGameStopsAsking) {
  // The data stays in place between rounds, so the refusals add up across restarts, and the later
  // button and the close button count alike.
  for (const char* putOff : {"btnRateLater", "btnRateClose"}) {
    SCOPED_TRACE(putOff);
    if (game::GameManager::Instance()) Restart();
    OpenLevel(0, 6);
    ASSERT_TRUE(gm().canvasRate->gameObject()->activeSelf()) << "asked while put off fewer than twice";
    Seconds(0.3f);
    Tap(putOff);
    Seconds(0.2f);
    EXPECT_FALSE(gm().canvasRate->gameObject()->activeSelf());
  }
  Restart();
  OpenLevel(0, 6);
  EXPECT_FALSE(gm().canvasRate->gameObject()->activeSelf());
  EXPECT_EQ(boot().DBGetRating(), 0) << "putting off is no rating";
}

// Level 5 comes right before level 6, where the panel does open.
TEST_F(Controls, OtherLevelsShowNoRatingPanel) {
  OpenLevel(0, 5);
  EXPECT_FALSE(gm().canvasRate->gameObject()->activeSelf());
}

TEST_F(Controls, DiagnosticTextCollectsLines) {
  OpenLevel(0, 1);
  gm().DebugError("first");
  gm().DebugError("second");
  // Each call appends a line break and then its message, which is why the text begins with an
  // empty line.
  EXPECT_EQ(gm().debugError->text, "\nfirst\nsecond");
}

}  // namespace
}  // namespace game_test
