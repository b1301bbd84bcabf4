// Pairs that make nothing: remembered once in the working database, marked when tried again,
// kept across runs.
#include "engine/Engine.h"
#include "game/sandbox/TriedPairs.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

// Drops pairs of board icons onto each other and checks what a pair without a recipe leaves
// behind: one stored row, a sound, a nudge apart and, from the second try on, a short mark. Drop
// puts out two fresh icons each time, and ClearBoard empties the board between tries so that
// neither old icons nor an old mark affect the next one. The stored count is read through the boot
// object, which lets the same check run again after a restart.
class TriedPairs : public SandboxTest {
 protected:
  // `dropped` released onto `onto`, both put out fresh (`onto` at world x `x`).
  void Drop(const std::string& dropped, const std::string& onto, float x = 0) {
    engine::GameObject* target = sm().CreateIcon(onto, {x, 1});
    // Starts up and to the left of the target, so at the default x the dropped icon arrives from
    // the left.
    engine::GameObject* icon = sm().CreateIcon(dropped, {-1.5f, 2.5f});
    // Outlasts the first 0.1 s, during which a new icon still counts as selected.
    Seconds(0.2f);
    DropOnto(icon, target);
  }
  int Stored() { return game::TriedPairCount(boot()); }
  bool MarkShown() { return sm().triedMark->gameObject()->activeSelf(); }
  void ClearBoard() {
    for (engine::GameObject* c : Board()->children()) eng->Destroy(c);
    Seconds(2);  // any mark has gone
  }
};

TEST_F(TriedPairs, APairWithoutARecipeIsStoredOnceWhicheverWayRoundAndMarkedTheSecondTime) {
  OpenSandbox();
  EXPECT_EQ(Stored(), 0) << "the table is made on entering";
  Drop("fire", "air");
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(MarkShown()) << "a first try is silent";
  ClearBoard();

  Drop("air", "fire");  // the same pair the other way round
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(MarkShown());
  Seconds(0.3f);
  EXPECT_GT(sm().triedMark->opacity(), 0.9f);
  EXPECT_FALSE(sm().canvasResult->gameObject()->activeSelf()) << "no result panel for it";
  // 1.8 s after the drop the mark is gone again.
  Seconds(1.5f);
  EXPECT_FALSE(MarkShown()) << "the mark is short";
  ClearBoard();

  Drop("fire", "air");
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(MarkShown());
}

TEST_F(TriedPairs, AMissSoundsWrongOnceAndNudgesThePairApartWithinTheScreen) {
  OpenSandbox();
  // The left screen edge in world units with its sign turned: half the screen's width, as the view
  // is centred on x = 0.
  const float side = -eng->ScreenToWorld({0, 0}).x;
  const float nameWidth = 170.f / 128;  // world units
  // In the middle, then 0.3 inside each edge, where the pair has no room to part on the outer
  // side.
  for (float x : {0.f, side - 0.3f, -side + 0.3f}) {
    // The list of played sounds keeps growing, so each round compares with the count before its
    // own drop.
    const int before = Count(eng->audio.PlayedSounds(), "sounds/wrong");
    Drop("fire", "air", x);
    engine::GameObject* fire = OnBoard("fire").back();
    engine::GameObject* air = OnBoard("air").back();
    Seconds(0.25f);  // nudged apart
    // Keeps the furthest right and left that fire gets over 25 frames; a shake shows as a spread
    // between them, wherever the icon rests.
    float most = fire->transform().Position().x, least = most;
    for (int i = 0; i < 25; ++i) {  // then shaken
      Frames(1);
      most = std::max(most, fire->transform().Position().x);
      least = std::min(least, fire->transform().Position().x);
    }
    EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/wrong"), before + 1)
        << "at x " << x << ": once, though both icons report the contact";
    EXPECT_GT(most - least, 0.1f) << "at x " << x << ": the pair shook";
    EXPECT_GT(std::abs(fire->transform().Position().x - air->transform().Position().x), nameWidth)
        << "at x " << x << ": the names do not print over each other";
    for (engine::GameObject* icon : {fire, air})
      EXPECT_LE(std::abs(icon->transform().Position().x), side - 0.3f + 1e-3f) << "at x " << x << ": still on the screen";
    ClearBoard();
  }
  EXPECT_EQ(Stored(), 1) << "nothing stored but the tried pair";
}

TEST_F(TriedPairs, TheDroppedIconGoesToTheRoomierSideAndTheMarkStaysOnTheScreen) {
  OpenSandbox();
  const float side = -eng->ScreenToWorld({0, 0}).x;
  // Stands just where fire would go if it were nudged back to the side it came from, so fire has
  // to end at +1.45 instead.
  sm().CreateIcon("water", {-1.45f, 1});  // crowds the left of the pair
  Drop("fire", "air");  // fire comes down from the left
  Seconds(0.6f);
  EXPECT_NEAR(OnBoard("fire").back()->transform().Position().x, 1.45f, 0.01f) << "away from the water";
  EXPECT_NEAR(OnBoard("air").back()->transform().Position().x, 0, 0.01f) << "the icon it was dropped on stays";
  ClearBoard();

  Drop("fire", "air", side - 0.3f);
  ClearBoard();
  Drop("air", "fire", side - 0.3f);  // tried before: marked, by the screen's side
  ASSERT_TRUE(MarkShown());
  engine::GameObject* mark = sm().triedMark->gameObject();
  // Half the mark's width, turned from canvas units into world units at 128 to one, is added to
  // its centre to find its right end.
  const float halfWidth = mark->transform().Size().x / 2 / 128;
  EXPECT_LE(mark->transform().Position().x + halfWidth, side + 1e-3f) << "the whole mark on the screen";
}

TEST_F(TriedPairs, ACraftIsNeitherStoredNorMarkedAndItsPanelIsUnchanged) {
  OpenSandbox();
  Drop("water", "fire");
  Seconds(0.2f);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FALSE(MarkShown());
  EXPECT_TRUE(sm().canvasResult->gameObject()->activeSelf());
  EXPECT_EQ(sm().crItem3->sprite, "icons/steam");
}

TEST_F(TriedPairs, TriedPairsSurviveARestart) {
  OpenSandbox();
  Drop("earth", "air");
  // An item dropped on its own kind is a pair too, which makes the second row.
  Drop("earth", "earth");
  ASSERT_EQ(Stored(), 2);
  Restart();
  OpenSandbox();
  EXPECT_EQ(Stored(), 2);
  EXPECT_TRUE(game::IsPairTried(boot(), "air", "earth"));
  EXPECT_TRUE(game::IsPairTried(boot(), "earth", "earth"));
  EXPECT_FALSE(game::IsPairTried(boot(), "air", "fire"));
  // Stored as earth onto air and tried here the other way round, so the remembered pair is matched
  // in either order.
  Drop("air", "earth");
  EXPECT_TRUE(MarkShown()) << "remembered from the last run";
}

TEST_F(TriedPairs, TheRefreshToNewerShippedDataKeepsThem) {
  OpenSandbox();
  Drop("earth", "air");
  ASSERT_EQ(Stored(), 1);
  Sql("UPDATE Settings SET Version = 10");  // older than the shipped data: the next start refreshes
  Restart();
  OpenSandbox();
  // Without this check the test would also pass if no refresh had taken place and the old file had
  // simply been kept.
  ASSERT_EQ(boot().DBGetVersion(), 11) << "the working copy was refreshed";
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(game::IsPairTried(boot(), "earth", "air"));
}

// The two names are put in alphabetical order and joined by a comma, so water with air and air
// with water share one key. An item paired with itself keeps its name twice.
TEST(TriedPairKey, OneKeyForBothOrders) {
  EXPECT_EQ(game::TriedPairKey("water", "air"), "air,water");
  EXPECT_EQ(game::TriedPairKey("air", "water"), "air,water");
  EXPECT_EQ(game::TriedPairKey("ice", "ice"), "ice,ice");
}

}  // namespace
