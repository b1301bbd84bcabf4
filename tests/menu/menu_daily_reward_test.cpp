// The daily reward as the player meets it: world taps on consecutive days, the panel and
// the claim's count-up.
#include "tests/menu/MenuFixture.h"
#include "tests/support/StorageFaultVfs.h"

namespace game_test {
namespace {

// Each test follows the same path: OpenMenuWith stores a streak, TapWorldOn sets the date and taps
// a world so that the check runs, and Claim closes the panel and starts the count-up. Coins, day
// and date are stored by the check itself; the claim only moves the displayed number.
class DailyReward : public MenuTest {
 protected:
  void OpenMenuWith(int day, const std::string& date) {
    OpenMenu(
        [&](game::BootScene& b) {
          b.DBSetRewardDays(day);
          b.DBSetRewardDate(date);
        },
        false);
  }
  // A world tap on `date`, from the world selection, with the check's 0.5 s wait.
  void TapWorldOn(engine::LocalDate date) {
    // The date is set before the tap, so the check that the tap starts already sees the new day.
    eng->clock.SetToday(date);
    // The cards can be tapped only from the world selection; leaving an open map first lets a test
    // call this for several days in a row.
    if (Shown("btnBack")) Tap("btnBack");
    Tap("world0");
    // Just over the check's wait of half a second, so the panel has been decided when this
    // returns.
    Seconds(0.55f);
  }
  // Day and date are read as a pair because a grant has to change both; one without the other
  // would be a broken streak.
  std::pair<int, std::string> Stored() { return {boot().DBGetRewardDays(), boot().DBGetRewardDate()}; }
  static std::string Text(engine::LocalDate d) { return engine::FormatDate(d, game::kRewardDateFormat); }
  bool PanelShown() { return menu().canvasRewarded->gameObject()->activeSelf(); }
  void Claim() {
    Tap("btnRewardClaim");
    Seconds(0.2f);
  }
};

// The balance runs from 100 through 150, 250 and 400 to 700.
TEST_F(DailyReward, FourDaysInARowGrantFiftyToThreeHundred) {
  OpenMenuWith(0, "-");
  const int rewards[] = {50, 100, 150, 300};
  int balance = 100;
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    engine::LocalDate today = kToday.AddDays(d);
    TapWorldOn(today);
    balance += rewards[d];
    ASSERT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(menu().canvasRewarded->opacity(), 1);
    EXPECT_EQ(StoredCoins(), balance) << "stored before any claim";
    EXPECT_EQ(Stored(), std::make_pair(d + 1, Text(today)));
    EXPECT_EQ(menu().rewardCounter->text, std::to_string(d + 1));
    for (int i = 0; i < 4; ++i) {
      // Day d + 1 marks the boxes 0 to d: on the second day d is 1, so the first two are ticked
      // and the other two stay empty and faint.
      bool marked = i <= d;
      EXPECT_EQ(menu().rewardCheckbox[i]->sprite, marked ? "game/checked" : "game/checkbox") << i;
      EXPECT_EQ(menu().rewardCoin[i]->color.a == 1, marked) << i;
      EXPECT_EQ(menu().rewardTextDay[i]->color.a == 1, marked) << i;
    }
    EXPECT_EQ(menu().rewardBackground->sprite, d == 3 ? "game/baner_day4_on" : "game/baner_day4_off");
    EXPECT_EQ(menu().rewardNote->key, d == 3 ? "streakDone" : "comeBack");
    EXPECT_NE(menu().textCoins->text, std::to_string(balance)) << "the display waits for the claim";
    Claim();
    // The count-up adds one coin a frame, so the day's reward in frames, and two to spare, brings
    // the display to the new balance.
    Frames(rewards[d] + 2);
    EXPECT_EQ(menu().textCoins->text, std::to_string(balance));
    EXPECT_FALSE(PanelShown());
  }
}

// The second day's tap comes while the first count-up may still be running. That one must jump to
// its end at 150, or the next count would start from a number between 100 and 150.
TEST_F(DailyReward, AGrantDuringACountUpStartsFromTheLandedBalance) {
  OpenMenuWith(0, "-");
  TapWorldOn(kToday);
  Claim();  // counts up from 100 to 150
  TapWorldOn(kToday.AddDays(1));
  EXPECT_EQ(menu().textCoins->text, "150")
      << "the running count-up landed; the new grant waits for its claim";
  // Frames pass without a claim to show that the second reward, though stored, does not start
  // counting by itself.
  Frames(10);
  EXPECT_EQ(menu().textCoins->text, "150");
  Claim();
  Frames(110);
  EXPECT_EQ(menu().textCoins->text, "250");
}

// The game killed between two of the grant's writes: whatever the storage kept, the next
// start the same day pays nothing more than the one reward.
TEST_F(DailyReward, AKillBetweenTheGrantsWritesNeverPaysTwice) {
  using test_support::StorageFaultVfs;
  // These are the beginnings of the grant's three statements, in the order they are issued. They
  // have to follow the SQL of the grant, since a statement is counted only when it starts with one
  // of them.
  const std::vector<std::string> grantWrites{"UPDATE Settings SET Coins = Coins + ",
                                             "UPDATE Settings SET Day = ", "UPDATE Settings SET Date = "};
  // With three writes this tries a kill after the first and after the second; after the third the
  // grant is complete and nothing is cut off.
  for (size_t killAfter = 1; killAfter < grantWrites.size(); ++killAfter) {
    SCOPED_TRACE("killed after write " + std::to_string(killAfter));
    // From the second round on a menu is still running. It is shut down and its data removed, so
    // that each round starts from 100 coins and no streak.
    if (game::MenuManager::Instance()) {
      Restart();
      fs::remove_all(config.dataDir);
    }
    // SQLite chooses its file layer when a database is opened, so the faulty one is installed
    // before the menu opens.
    StorageFaultVfs::Install(true);
    OpenMenuWith(0, "-");
    // From the statement after the `killAfter`-th write on, the storage keeps nothing more.
    size_t seen = 0;
    boot().dbManager.SetStatementSink([&](std::string_view sql) {
      // The count rises only on a match. With killAfter 1 the Coins write makes it 1 and passes;
      // the Day write makes it 2, and from then on writes fail.
      for (const std::string& write : grantWrites)
        if (sql.starts_with(write) && ++seen > killAfter) StorageFaultVfs::writeError = SQLITE_IOERR;
    });
    TapWorldOn(kToday);
    // The sink holds references to locals of this round, so it is taken off before they go out of
    // scope.
    boot().dbManager.SetStatementSink(nullptr);
    // The restart comes before the fault is lifted, so nothing written while shutting down can
    // reach the storage and complete the grant.
    Restart();
    StorageFaultVfs::Reset();
    // No streak is set up this time: the second start has to work with whatever the kill left
    // behind.
    OpenMenu({}, false);
    TapWorldOn(kToday);
    EXPECT_EQ(StoredCoins(), 150) << "100 and one day-1 reward";
    EXPECT_EQ(Stored(), std::make_pair(1, Text(kToday)));
  }
}

TEST_F(DailyReward, ASecondTapTheSameDayGrantsNothing) {
  OpenMenuWith(0, "-");
  TapWorldOn(kToday);
  Claim();
  TapWorldOn(kToday);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(StoredCoins(), 150);
  EXPECT_EQ(Stored(), std::make_pair(1, Text(kToday)));
}

TEST_F(DailyReward, AMissedDayStartsAgainAtDayOneOnTheFirstTap) {
  // The last reward was two days ago, so yesterday was missed. The old day 2 must not lead to day
  // 3, and one tap is enough both to drop the streak and to grant day 1.
  OpenMenuWith(2, Text(kToday.AddDays(-2)));
  TapWorldOn(kToday);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(menu().rewardCounter->text, "1");
  EXPECT_EQ(StoredCoins(), 150);
  EXPECT_EQ(Stored(), std::make_pair(1, Text(kToday)));
  Claim();
  TapWorldOn(kToday);
  EXPECT_FALSE(PanelShown()) << "one reward a day";
  EXPECT_EQ(StoredCoins(), 150);
}

TEST_F(DailyReward, DayFiveAfterFourInARowGrantsDayOne) {
  OpenMenuWith(0, "-");
  for (int d = 0; d < 4; ++d) {
    TapWorldOn(kToday.AddDays(d));
    Claim();
  }
  // The four rewards add up to 600: 50, 100, 150 and 300.
  ASSERT_EQ(StoredCoins(), 100 + 600);
  TapWorldOn(kToday.AddDays(4));
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(menu().rewardCounter->text, "1");
  EXPECT_EQ(StoredCoins(), 700 + 50);
  EXPECT_EQ(Stored(), std::make_pair(1, Text(kToday.AddDays(4))));
  // The loop begins at 1 because the first box belongs to the new day 1 and is ticked.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(menu().rewardCheckbox[i]->sprite, "game/checkbox") << i;
  EXPECT_EQ(menu().rewardBackground->sprite, "game/baner_day4_off");
  Claim();
  TapWorldOn(kToday.AddDays(5));
  EXPECT_EQ(menu().rewardCounter->text, "2") << "the new cycle goes on";
  EXPECT_EQ(StoredCoins(), 750 + 100);
}

TEST_F(DailyReward, AClockSetBackGrantsNothingAndKeepsTheStreak) {
  // The stored date is one day ahead of the clock at the first tap. Writing the earlier date here
  // would let the same day be rewarded again once the clock is put right.
  OpenMenuWith(2, Text(kToday));
  TapWorldOn(kToday.AddDays(-1));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Stored(), std::make_pair(2, Text(kToday)));
  EXPECT_EQ(StoredCoins(), 100);
  TapWorldOn(kToday.AddDays(1));
  EXPECT_EQ(menu().rewardCounter->text, "3") << "back on time, the streak goes on";
}

TEST_F(DailyReward, AnUnreadableDateStartsAtDayOneAndSaysSo) {
  OpenMenuWith(2, "10/03/2026");
  // Cleared after the menu has opened, so that only lines logged from the tap on are searched.
  errors.clear();
  TapWorldOn(kToday);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Stored(), std::make_pair(1, Text(kToday)));
  bool said = false;
  for (const std::string& e : errors) said = said || e.find("10/03/2026") != std::string::npos;
  EXPECT_TRUE(said) << "a log line names the stored text";
}

TEST_F(DailyReward, TheCheckWaitsHalfASecondAndComingBackFromALevelChecksNothing) {
  OpenMenuWith(0, "-");
  Tap("world1");
  Seconds(0.4f);
  EXPECT_FALSE(PanelShown());
  // 0.4 s and 0.15 s lie on either side of the half-second wait, so both a check that comes too
  // early and one that comes too late would fail.
  Seconds(0.15f);
  EXPECT_TRUE(PanelShown());
  Claim();
  // The level returns to the map of world 1 the next day: no check.
  eng->clock.SetToday(kToday.AddDays(1));
  eng->scenes.LoadScene(game::kSceneMenu);
  Frames(2);
  Seconds(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Stored().first, 1);
}

TEST_F(DailyReward, ClaimingTwiceCountsUpOnlyToTheGrantedBalance) {
  OpenMenuWith(0, "-");
  TapWorldOn(kToday);
  auto* claim = eng->FindActive("btnRewardClaim")->GetComponent<engine::Button>();
  claim->Click();
  Frames(10);
  // Clicking the button object directly reaches it even if the panel is already closing. The 120
  // frames after it would be enough to count a second 50 coins, so an extra count-up would show as
  // 200.
  claim->Click();
  Frames(120);
  EXPECT_EQ(menu().textCoins->text, "150");
  EXPECT_EQ(StoredCoins(), 150);
}

}  // namespace
}  // namespace game_test
