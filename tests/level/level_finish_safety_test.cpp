// A finished level stays finished, and pays once, however the player leaves it: through
// the exit panel, by a skip in the last moments of a match, or by the app going away.
#include <climits>

#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class FinishSafety : public GameTest {
 protected:
  game::Level LevelRow(int id) {
    boot().SetWorld(0);
    return boot().dbManager.Query<game::Level>("select * from LevelEasy where Id = " + std::to_string(id))[0];
  }
  bool Active(engine::Behaviour* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Makes the last missing item of level 3 or 12 (paper, pen -> letter); t = 0 at the drop.
  void CraftTheLastItem() {
    Seconds(1);
    DropOnAnvil("paper");
    DropOnAnvil("pen");
  }
  void LeaveThroughTheExitPanel() {
    eng->input.BackKey();
    Seconds(0.15f);  // the panel has faded in
    Tap("btnMenu");
    Seconds(0.5f);
    ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  }
  // From the menu, as a tap on the level's pin does.
  void OpenLevelAgain(int level) {
    boot().SetWorld(0);
    boot().SetCurrentlevel(level);
    eng->scenes.LoadScene(game::kSceneLevel);
    for (int i = 0; i < 60 && !game::GameManager::Instance(); ++i) eng->Step();
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    eng->Step();
  }
  // The level opens as finished: next shown, skip hidden, nothing left to make.
  void ExpectOpensFinished() {
    game::GameManager& g = gm();
    EXPECT_EQ(g.iconsToEnd, 0);
    EXPECT_TRUE(Active(g.buttonNext.get()));
    EXPECT_FALSE(Active(g.buttonSkip.get()));
  }
};

struct Departure {
  const char* name;
  int level;  // 12 is the last of the world, which cannot be skipped
  bool kill;  // the app goes away instead of the player leaving through the exit panel
};

class LeavingAtOneSecond : public FinishSafety, public ::testing::WithParamInterface<Departure> {};

// Between the last craft and the finish the player sees (0.6 s to 2.6 s) the level is
// already stored as finished, with its reward and its items collected.
TEST_P(LeavingAtOneSecond, KeepsTheLevelFinishedAndPaidAndItOpensFinished) {
  const Departure& d = GetParam();
  OpenLevel(0, d.level);
  CraftTheLastItem();
  Seconds(1);
  if (d.kill)
    Restart();
  else
    LeaveThroughTheExitPanel();
  if (d.kill) OpenLevel(0, d.level);
  EXPECT_EQ(LevelRow(d.level).IsDone, 1);
  EXPECT_EQ(LevelRow(d.level).Moves, 3);
  EXPECT_EQ(StoredCoins(), 105);
  EXPECT_EQ(boot().DBGetCollection("Label_en", "L"), (std::vector<std::string>{"letter"}));
  if (!d.kill) OpenLevelAgain(d.level);
  ExpectOpensFinished();
  EXPECT_EQ(StoredCoins(), 105) << "entering again pays nothing more";
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingAtOneSecond,
                         ::testing::Values(Departure{"leave", 3, false}, Departure{"kill", 3, true},
                                           Departure{"leave_last_level", 12, false},
                                           Departure{"kill_last_level", 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Data an older version left: every item made, the level not stored as done. It opens as
// finished, so the last level of a world can still be finished.
TEST_F(FinishSafety, ALevelWithEveryItemMadeOpensAsFinished) {
  OpenLevel(0, 12, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetIsStart(3, "letter");
  });
  ExpectOpensFinished();
  EXPECT_EQ(LevelRow(12).IsDone, 1);
  Seconds(1);
  Tap("buttonNext");
  Seconds(0.5f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
}

TEST_F(FinishSafety, ASkipDuringTheLastMatchFinishesTheLevelOnce) {
  OpenLevel(0, 3, [](game::BootScene& b) { b.DBSetCopyCoins(150); });
  CraftTheLastItem();
  Seconds(0.2f);
  EXPECT_EQ(gm().phase(), game::LevelPhase::Matching);
  Tap("buttonSkip");
  EXPECT_FALSE(gm().buttonSkip->interactable());
  EXPECT_EQ(gm().phase(), game::LevelPhase::Finished);
  Seconds(0.5f);  // the match's own result arrives
  EXPECT_FALSE(gm().buttonSkip->interactable());
  EXPECT_EQ(gm().phase(), game::LevelPhase::Finished) << "landing a result does not reopen the level";
  Seconds(4.5f);
  EXPECT_EQ(StoredCoins(), 15) << "150 - 140 + 5";
  EXPECT_EQ(gm().coinCounter->texts[0]->text, "15");
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/levelfinished"), 1);
  EXPECT_EQ(LevelRow(3).IsDone, 1);
}

TEST_F(FinishSafety, TheRewardSurvivesAQuitHalfASecondAfterTheDoneMark) {
  OpenLevel(0, 3);
  CraftTheLastItem();
  for (int i = 0; i < 600 && LevelRow(3).IsDone == 0; ++i) Frames(1);
  ASSERT_EQ(LevelRow(3).IsDone, 1);
  Seconds(0.5f);
  Restart();  // quitting destroys the boot object first
  OpenLevel(0, 3);
  EXPECT_EQ(StoredCoins(), 105);
  EXPECT_EQ(gm().coinCounter->texts[0]->text, "105");
}

TEST_F(FinishSafety, LeavingAFinishedLevelThroughTheExitPanelMarksItsItemsCollected) {
  OpenLevel(0, 3);
  CraftTheLastItem();
  Seconds(4);
  LeaveThroughTheExitPanel();
  boot().SetWorld(0);
  EXPECT_EQ(boot().DBGetCollection("Label_en", "L"), (std::vector<std::string>{"letter"}));
  EXPECT_EQ(boot().DBGetCollection("Label_en", "P"), (std::vector<std::string>{"paper", "pen"}));
}

// Near the top of the int range the balance stops at the ceiling; it never wraps to a
// negative number, neither stored nor shown.
TEST_F(FinishSafety, ABalanceNearTheCeilingStopsThereWhenTheLevelPays) {
  OpenLevel(0, 3, [](game::BootScene& b) { b.DBSetCopyCoins(2147483645); });
  CraftTheLastItem();
  Seconds(6);
  EXPECT_EQ(StoredCoins(), INT_MAX);
  EXPECT_EQ(gm().coinCounter->texts[0]->text, std::to_string(INT_MAX));
  EXPECT_FALSE(gm().coinCounter->playCoinsAnim);
  gm().OnRewardedEarned();  // a plain advertisement on top
  Seconds(1);
  EXPECT_EQ(StoredCoins(), INT_MAX);
  EXPECT_EQ(gm().coinCounter->texts[0]->text, std::to_string(INT_MAX));
}

TEST_F(FinishSafety, ABalanceStoredPastTheIntRangeReadsAsTheCeiling) {
  OpenLevel(0, 1, [](game::BootScene& b) {
    b.dbManager.Execute("UPDATE Settings SET Coins = 2147483650 WHERE Id = 1;");
  });
  EXPECT_EQ(StoredCoins(), INT_MAX);
  EXPECT_EQ(gm().coinCounter->texts[0]->text, std::to_string(INT_MAX));
}

}  // namespace
}  // namespace game_test
