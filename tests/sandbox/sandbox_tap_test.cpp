// Tap-tap on the sandbox board: shelf items tapped out onto free spots, then one board icon
// tapped onto another to craft.
#include "engine/Engine.h"
#include "game/sandbox/BoardSpot.h"
#include "game/sandbox/SandboxTap.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

// Plays the sandbox with taps alone: one on a shelf item glides a copy onto the board, one on a
// board icon selects it, and one on a second icon sends the first over to craft. SandboxTap holds
// the selection between taps, so the order of taps decides which icon travels. The last test
// checks the choice of a free spot by itself, without a scene.
class SandboxTapTap : public SandboxTest {
 protected:
  // Press and release fall on the same point with a step after each, so the engine sees two
  // separate events and no movement that could pass for a drag.
  void TapAt(engine::Vec2 screen) {
    eng->input.PointerDown(screen);
    eng->Step();
    eng->input.PointerUp(screen);
    eng->Step();
  }
  void TapShelf(const std::string& label) {
    engine::GameObject* slot = ShelfSlot(label);
    ASSERT_NE(slot, nullptr) << label;
    TapAt(ScreenOf(slot));
    Seconds(0.5f);  // the copy has glided to its spot
  }
  game::SandboxTap& tap() { return *game::SandboxTap::Instance(); }
};

TEST_F(SandboxTapTap, ShelfTapsPutCopiesApartAndTwoBoardTapsCraft) {
  OpenSandbox();
  TapShelf("water");
  TapShelf("fire");
  ASSERT_EQ(OnBoard("water").size(), 1u) << "a tap on a shelf item puts a copy on the board";
  ASSERT_EQ(OnBoard("fire").size(), 1u);
  engine::GameObject* water = OnBoard("water").front();
  engine::GameObject* fire = OnBoard("fire").front();
  engine::Vec2 gap = water->transform().Position().xy() - fire->transform().Position().xy();
  EXPECT_GE(gap.Length(), game::kBoardIconClearance) << "the copies do not touch";
  EXPECT_FALSE(IsDiscovered("steam")) << "copies only stand there";
  EXPECT_GT(water->transform().Position().y, game::SandboxManager::kShelfLine);

  TapAt(ScreenOf(fire));
  EXPECT_EQ(tap().selected(), fire);
  EXPECT_NE(fire->FindDeep("selectedRing"), nullptr);
  TapAt(ScreenOf(water));
  EXPECT_EQ(tap().selected(), nullptr);
  // Looked at after 0.2 s, while fire is still travelling; the craft is checked only after another
  // 0.4 s.
  Seconds(0.2f);
  EXPECT_NEAR(fire->transform().localScale.x, 1, 1e-3) << "on its way it settles from its lift";
  Seconds(0.4f);
  EXPECT_TRUE(IsDiscovered("steam")) << "the two tapped icons crafted";
  EXPECT_EQ(OnBoard("steam").size(), 1u);
  EXPECT_TRUE(OnBoard("water").empty());
  EXPECT_TRUE(OnBoard("fire").empty());
  // The icon tapped first counts as the dropped one, so water, tapped second, takes the first
  // place in the result.
  EXPECT_EQ(sm().crItem1->sprite, "icons/water") << "as fire dropped onto water";
  EXPECT_EQ(sm().crItem2->sprite, "icons/fire");
}

TEST_F(SandboxTapTap, TappingTheSelectedIconOrTheEmptyBoardOrDraggingItLetsItGo) {
  OpenSandbox();
  TapShelf("water");
  engine::GameObject* water = OnBoard("water").front();
  engine::Vec3 at = water->transform().Position();
  for (bool emptyBoard : {false, true}) {
    SCOPED_TRACE(emptyBoard ? "empty board" : "the icon again");
    TapAt(ScreenOf(water));
    ASSERT_EQ(tap().selected(), water);
    // Water is the only icon put out, so 1.6 units above it the board is empty.
    TapAt(emptyBoard ? Screen({at.x, at.y + 1.6f}) : ScreenOf(water));
    EXPECT_EQ(tap().selected(), nullptr);
    EXPECT_NEAR(water->transform().Position().x, at.x, 1e-4) << "taps move nothing";
    EXPECT_NEAR(water->transform().Position().y, at.y, 1e-4);
  }
  TapAt(ScreenOf(water));
  Drag(water, Screen({at.x + 1.5f, at.y}));
  EXPECT_EQ(tap().selected(), nullptr) << "dragged away, it waits no more";
}

TEST(BoardSpot, TheMiddleFirstThenTheNearestClearSpotThenTheRoomiest) {
  // Bounds are x from -2 to 2 and y from -1 to 3, which puts the middle at (0, 1).
  game::SpotArea area{-2, 2, -1, 3};
  EXPECT_NEAR(game::FreeBoardSpot(area, {}).x, 0, 1e-5);
  EXPECT_NEAR(game::FreeBoardSpot(area, {}).y, 1, 1e-5);
  engine::Vec2 next = game::FreeBoardSpot(area, {{0, 1}});
  EXPECT_GE((next - engine::Vec2{0, 1}).Length(), game::kBoardIconClearance);
  EXPECT_LE((next - engine::Vec2{0, 1}).Length(), game::kBoardIconClearance + 0.5f) << "and near the middle";
  // A board packed all over but for one hole: no spot is clear, the hole is the roomiest.
  std::vector<engine::Vec2> packed;
  // A half-unit grid of 9 x 9 points with one left out. Halves are exact in a float, so comparing
  // with == finds the hole, whose nearest neighbours are 0.5 away.
  for (float x = -2; x <= 2; x += 0.5f)
    for (float y = -1; y <= 3; y += 0.5f)
      if (!(x == 1.5f && y == 2.5f)) packed.push_back({x, y});
  engine::Vec2 crowded = game::FreeBoardSpot(area, packed);
  EXPECT_NEAR(crowded.x, 1.5f, 1e-5);
  EXPECT_NEAR(crowded.y, 2.5f, 1e-5);
}

}  // namespace
