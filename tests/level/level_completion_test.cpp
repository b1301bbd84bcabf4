/*
 * Plays levels through crafting, skips and advertisements, and compares what the database holds
 * with what the screen shows. The two differ on purpose: done mark and coins are stored 0.6 s
 * after the last drop, the finish appears at 2.6 s and the counter moves at 4.5 s. The tests step
 * time by frames, 60 to a second, so each wait places a check on one side of such a moment.
 * Callbacks given to OpenLevel prepare the stored data the level opens with.
 */
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Completion : public GameTest {
 protected:
  void SetCoins(int coins) { boot().DBSetCopyCoins(coins); }
  // Selects world 0 as a side effect, so a check of boot().world has to come before this call. The
  // row must exist, since the first result is taken without a test.
  game::Level LevelRow(int id) {
    boot().SetWorld(0);
    return boot().dbManager.Query<game::Level>("select * from LevelEasy where Id = " + std::to_string(id))[0];
  }
  // A null component counts as not active, so callers need no null check of their own.
  bool Active(engine::Behaviour* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(Completion, LastItemFinishesTheLevelAndPaysFiveCoinsCountedUp) {
  OpenLevel(0, 3);  // paper, pen -> letter
  game::GameManager& g = gm();
  Seconds(1);
  DropOnAnvil("paper");
  DropOnAnvil("pen");  // t = 0
  Frames(35);
  EXPECT_EQ(LevelRow(3).IsDone, 0);
  Frames(1);  // 0.6 s: the result is made and the level is stored as finished with it
  EXPECT_EQ(g.iconsToEnd, 0);
  EXPECT_TRUE(g.canvasBlocker->gameObject()->activeSelf());
  EXPECT_EQ(LevelRow(3).IsDone, 1);
  EXPECT_EQ(LevelRow(3).Moves, 3);
  EXPECT_EQ(StoredCoins(), 105) << "the reward is stored with the done mark";
  EXPECT_EQ(g.coinCounter->texts[0]->text, "100") << "and shown only when it is counted up";
  // 36 + 119 = 155 frames since the drop, one short of the 156 that make 2.6 s.
  Frames(119);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/levelfinished"), 0);
  Frames(1);  // 2.6 s: the finish the player sees
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/levelfinished"), 1);
  EXPECT_TRUE(Active(g.nextLevel.get())) << "the way on comes first";
  EXPECT_FALSE(Active(g.nextRewardedAd.get()));
  Seconds(1);
  EXPECT_TRUE(Active(g.nextRewardedAd.get())) << "then a first finish offers the doubled reward";

  // 156 + 60 + 53 = 269 frames; the next one is frame 270, which is 4.5 s.
  Frames(53);  // 4.5 s minus one frame
  EXPECT_FALSE(g.coinCounter->playCoinsAnim);
  EXPECT_EQ(g.coinCounter->texts[0]->text, "100");
  Frames(1);
  EXPECT_EQ(StoredCoins(), 105);
  EXPECT_TRUE(g.coinCounter->playCoinsAnim);
  std::vector<std::string> shown;
  // Five frames count 100 up to 105, one coin each; the sixth shows that the counter stops at the
  // stored total.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    shown.push_back(g.coinCounter->texts[0]->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"101", "102", "103", "104", "105", "105"}));
  EXPECT_FALSE(g.coinCounter->playCoinsAnim);
}

// One second after the drop lies between the done mark and the visible finish, when a purchase
// would take coins for a level already won.
TEST_F(Completion, NothingCanBeBoughtWhileTheFinishPlays) {
  OpenLevel(0, 3);
  Seconds(1);
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  Seconds(1);  // stored as done at 0.6 s; the player sees the finish at 2.6 s
  EXPECT_FALSE(gm().buttonHint->IsInteractable()) << "nothing is left to hint";
  EXPECT_FALSE(gm().buttonSkip->IsInteractable());
}

TEST_F(Completion, SkipWithExactlyTheSkipPriceFinishesTheLevel) {
  OpenLevel(0, 1, [](game::BootScene& b) { b.DBSetCopyCoins(140); });
  Seconds(1.5f);
  Tap("buttonSkip");
  EXPECT_EQ(StoredCoins(), 5) << "paid 140, earned 5 with the done mark";
  EXPECT_EQ(gm().coinCounter->texts[0]->text, "0");
  EXPECT_EQ(LevelRow(1).IsDone, 1);
  // The count starts 1.9 s after the finish; the extra 0.1 s is 6 frames, enough for 5 coins.
  Seconds(1.9f + 0.1f);  // counted up one coin per frame
  EXPECT_EQ(gm().coinCounter->texts[0]->text, "5");
  EXPECT_EQ(StoredCoins(), 5);
}

// The stored 185 would cover the price of 140, but the display has only just left 135. Skip goes
// by the displayed amount, so it must neither charge nor finish the level.
TEST_F(Completion, SkipIsRefusedWhileTheDisplayIsStillCountingUp) {
  OpenLevel(0, 1, [](game::BootScene& b) { b.DBSetCopyCoins(135); });
  game::GameManager& g = gm();
  Seconds(1.5f);
  g.OnRewardedEarned();  // a plain advertisement: +50, counted up
  EXPECT_EQ(StoredCoins(), 185);
  Frames(2);
  ASSERT_LT(g.coinCounter->coins, game::GameManager::COINS_SKIP);
  g.Skip();
  EXPECT_EQ(StoredCoins(), 185);
  EXPECT_EQ(LevelRow(1).IsDone, 0);
}

TEST_F(Completion, WatchingTheLevelsAdvertisementToTheEndPaysFifty) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  Tap("btnWatchAd");
  EXPECT_TRUE(gm().loaderCanvas->IsShown());
  Seconds(8);
  EXPECT_EQ(StoredCoins(), 150);
  EXPECT_FALSE(gm().loaderCanvas->IsShown());
}

TEST_F(Completion, DoubleRewardHidesTheOfferAndPaysOneHundred) {
  OpenLevel(0, 3);
  game::GameManager& g = gm();
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  // At 3 s the finish is showing, but the level's own 5 coins are not counted up until 4.5 s.
  Seconds(3);
  g.isDoubleRewarded = true;
  g.OnRewardedEarned();
  EXPECT_EQ(StoredCoins(), 205) << "100 + 100 + the level's 5";
  // The display counts the 100 up first and the level's 5 when its time comes, never down.
  int last = 0;
  // 180 frames run from 3 s to 6 s after the drop, past the start of the second count at 4.5 s.
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    int shown = std::stoi(g.coinCounter->texts[0]->text);
    EXPECT_GE(shown, last) << "frame " << frame;
    last = shown;
  }
  EXPECT_EQ(last, 205);
  EXPECT_FALSE(Active(g.nextRewardedAd.get()));
  EXPECT_FALSE(Active(g.nextLevelShadow.get()));
}

TEST_F(Completion, ReplayingAFinishedLevelShowsNextAtOnce) {
  OpenLevel(0, 3, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetLevelDone(3, 3);
    b.DBSetCopyCoins(200);
  });
  game::GameManager& g = gm();
  // The level was stored as done before it opened, so this is no first finish and no doubled
  // reward is offered.
  Seconds(1);
  g.Skip();  // the only way to finish a level with nothing left to make
  EXPECT_TRUE(Active(g.nextLevel.get()));
  EXPECT_FALSE(Active(g.nextRewardedAd.get()));
}

TEST_F(Completion, NextLevelReloadsTheLevelSceneForTheFollowingLevel) {
  OpenLevel(0, 3);
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  Seconds(4);
  Tap("nextLevel");
  EXPECT_EQ(boot().currentLevel, 4);
  EXPECT_TRUE(gm().loaderCanvas->IsShown());
  boot().SetWorld(0);
  EXPECT_EQ(boot().DBGetCollection("Label_en", "L"), (std::vector<std::string>{"letter"}));
  Seconds(1.6f);
  // The reload replaces the manager, so the new instance is confirmed before gm() is used.
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_EQ(gm().level, 4);
}

TEST_F(Completion, LeavingRightAfterTheLastLevelStillPaysItsCoins) {
  OpenLevel(0, 12);
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  Seconds(2.7f);
  Tap("btnFinalMenu");  // the menu is 0.2 s away, the reward 1.9 s
  // This ends 3.2 s after the drop, before the count at 4.5 s, so the 105 can't depend on the
  // counter having run.
  Seconds(0.5f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_EQ(StoredCoins(), 105);
}

TEST_F(Completion, LastLevelOfAWorldShowsItsPanelAndReturnsToTheMenu) {
  OpenLevel(0, 12);
  game::GameManager& g = gm();
  ASSERT_EQ(g.MAX_LEVEL, 12);
  DropOnAnvil("paper");
  DropOnAnvil("pen");
  Seconds(3);
  EXPECT_TRUE(Active(g.canvasFinalSimply.get()));
  EXPECT_FALSE(Active(g.canvasFinal.get()));
  EXPECT_FALSE(Active(g.nextLevel.get()));
  Tap("btnFinalMenu");
  // The world is deselected by the tap itself, before the menu scene has loaded.
  EXPECT_EQ(boot().world, -1);
  Seconds(0.3f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
}

}  // namespace
}  // namespace game_test
