// Mana comes back with time: one try per interval (a level's whole budget in an hour),
// counted while the game is closed; a clock set back gives nothing and loses nothing.
#include "game/level/ManaRefill.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

constexpr int64_t kStart = 1'800'000'000;  // a wall-clock second in 2027

TEST(ManaRefillRule, OneTryPerIntervalUpToFullAndNothingForAClockSetBack) {
  EXPECT_EQ(game::ManaRefillInterval(15), 240);
  EXPECT_EQ(game::ManaRefillInterval(40), 90);
  EXPECT_EQ(game::ManaRefillInterval(0), 3600) << "no budget: no division by it";
  struct Case {
    const char* what;
    int64_t after;  // seconds from `since`
    game::ManaClock expected;
  };
  const game::ManaClock spent{5, kStart};  // budget 15: 240 s a try
  for (const Case& c : {
           Case{"just short of a try", 239, {5, kStart}},
           Case{"one try", 240, {4, kStart + 240}},
           Case{"the rest of an interval carries over", 500, {3, kStart + 480}},
           Case{"all back", 1200, {0, kStart + 1200}},
           Case{"long past full", 99'999, {0, kStart + 99'999}},
           Case{"clock set back", -86'400, {5, kStart - 86'400}},
       })
    EXPECT_EQ(game::AdvanceManaClock(spent, 15, kStart + c.after), c.expected) << c.what;
  EXPECT_EQ(game::SecondsToNextTry(spent, 15, kStart + 100), 140);
  EXPECT_EQ(game::SecondsToNextTry(spent, 15, kStart - 5), 240) << "set back: a whole wait";
  EXPECT_EQ(game::FormatCountdown(240), "4:00");
  EXPECT_EQ(game::FormatCountdown(65), "1:05");
  EXPECT_EQ(game::FormatCountdown(0), "0:00");
}

class ManaClock : public GameTest {
 protected:
  bool PanelOpen() { return gm().manaCanvas->gameObject()->activeSelf(); }
  // Wrong tries (earth on earth) until the out-of-mana panel opens.
  void RunOut() {
    Seconds(1.5f);
    for (int tries = 0; tries < 40 && !PanelOpen(); ++tries) {
      DropOnAnvil("earth");
      DropOnAnvil(Second("earth"));
      Seconds(0.5f);
    }
    Seconds(0.5f);
    ASSERT_TRUE(PanelOpen());
  }
  // Closes the game and opens level 1 again with the clock at `now` (the boot before the
  // level takes a few seconds more of it).
  void ReopenAt(int64_t now) {
    Restart();
    eng->clock.SetNow(now);
    OpenLevel(0, 1);
  }
  std::optional<game::ManaClock> Stored() {
    boot().SetWorld(0);
    return game::ReadManaClock(boot(), 1);
  }
  int StoredFlag() {
    boot().SetWorld(0);
    return boot().DBGetMana(1);
  }
  std::string NextTryText() {
    engine::GameObject* text = eng->FindActive("textManaNextTry");
    return text ? text->GetComponent<engine::Text>()->text : "";
  }
};

TEST_F(ManaClock, ATryComesBackWhileTheGameIsClosedAndNoneForAClockSetBack) {
  eng->clock.SetNow(kStart);
  OpenLevel(0, 1);  // three recipes: budget 15, a try every 4 minutes
  ASSERT_EQ(gm().mana, 15);
  RunOut();
  std::optional<game::ManaClock> out = Stored();
  ASSERT_TRUE(out);
  EXPECT_EQ(out->spent, 15);
  EXPECT_EQ(StoredFlag(), 0);
  const int64_t since = out->since;  // the first wrong try
  EXPECT_GE(since, kStart);

  ReopenAt(since + 200);
  EXPECT_TRUE(PanelOpen()) << "short of the interval";
  EXPECT_EQ(gm().moves, 15);
  EXPECT_EQ(NextTryText().rfind("next try in 0:3", 0), 0u) << NextTryText();

  ReopenAt(since + 240);
  EXPECT_FALSE(PanelOpen()) << "one try back";
  EXPECT_EQ(gm().moves, 14);
  EXPECT_NEAR(gm().slider->value(), 1.f / 15, 1e-4);
  EXPECT_EQ(Stored(), (game::ManaClock{14, since + 240}));

  const int64_t setBack = since + 240 - 86'400;
  ReopenAt(setBack);
  EXPECT_EQ(gm().moves, 14) << "the clock set back a day gives nothing and takes nothing";
  EXPECT_FALSE(PanelOpen());
  std::optional<game::ManaClock> rebased = Stored();
  ASSERT_TRUE(rebased);
  EXPECT_EQ(rebased->spent, 14);
  EXPECT_GE(rebased->since, setBack) << "the wait starts again from the new time";
  EXPECT_LT(rebased->since, setBack + 10);

  ReopenAt(rebased->since + 240);
  EXPECT_EQ(gm().moves, 13);

  ReopenAt(rebased->since + 240 + 3600);
  EXPECT_EQ(gm().moves, 0) << "an hour brings it back to full";
  EXPECT_FLOAT_EQ(gm().slider->value(), 1);
  EXPECT_EQ(StoredFlag(), 1);
  EXPECT_FALSE(Stored());
}

TEST_F(ManaClock, InTheLevelATryComesBackOnTheCountdownAndClosesThePanel) {
  eng->clock.SetNow(kStart);
  OpenLevel(0, 1);
  RunOut();
  const int64_t since = Stored()->since;
  const int64_t left = since + 240 - eng->clock.Now();
  ASSERT_GT(left, 2);
  EXPECT_EQ(NextTryText(), "next try in " + game::FormatCountdown(left));
  EXPECT_NE(eng->FindActive("textNextTry"), nullptr) << "under the bar too";
  Seconds(static_cast<float>(left - 1));
  EXPECT_TRUE(PanelOpen());
  Seconds(1.1f);
  EXPECT_EQ(gm().moves, 14);
  Frames(10);
  EXPECT_FALSE(PanelOpen()) << "the try that came back can be used";
  // Coins still refill at once, and the clock stops.
  boot().DBSetCopyCoins(200);
  gm().UpdateCoins();
  gm().OnBuyMana();
  EXPECT_EQ(gm().moves, 0);
  EXPECT_FALSE(Stored());
  Frames(1);
  EXPECT_EQ(eng->FindActive("textNextTry"), nullptr);
}

TEST_F(ManaClock, PolishCountdown) {
  eng->clock.SetNow(kStart);
  OpenLevel(0, 1, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetMana(0, 1);  // ran out before clocks were kept: the wait starts now
    b.dbManager.Execute("UPDATE Settings SET Lang = 'pl'");
  });
  Frames(2);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(NextTryText(), "następna próba za 4:00");
}

}  // namespace
}  // namespace game_test
