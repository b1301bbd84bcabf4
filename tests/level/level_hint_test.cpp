#include "app/ScreenGeometry.h"
#include "game/level/SlotLayout.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Hints : public GameTest {
 protected:
  struct Marker {
    std::string sprite;
    float x, y;
  };
  std::vector<Marker> Markers() {
    std::vector<Marker> out;
    for (engine::GameObject* m : gm().hintCanvas->children())
      if (!m->IsDestroyPending())
        out.push_back({m->GetComponent<engine::Image>()->sprite, m->transform().localPosition.x,
                       m->transform().localPosition.y});
    return out;
  }
  int CirclesAt(const std::string& label) {
    int i = Slot(label), n = 0;
    for (const Marker& m : Markers())
      n += m.sprite == "game/bluecircle" && m.x == gm().cX[i] && m.y == gm().cY[i];
    return n;
  }
  // Up and to the side facing the anvil: left of a slot on the right half, right of one on
  // the left half.
  bool BadgeAt(const std::string& label) {
    int i = Slot(label);
    float dx = gm().cX[i] < 0 ? 50.f : -50.f;
    for (const Marker& m : Markers())
      if (m.sprite == "game/x2icon" && m.x == gm().cX[i] + dx && m.y == gm().cY[i] + 50) return true;
    return false;
  }
  float HintButtonLook() { return gm().buttonHint->targetGraphic()->opacityLimit(); }
};

TEST_F(Hints, PairHintCirclesBothIngredientsAndDisablesTheButton) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  Tap("buttonHint");
  EXPECT_EQ(StoredCoins(), 30);
  EXPECT_EQ(CirclesAt("water"), 1);
  EXPECT_EQ(CirclesAt("fire"), 1);
  EXPECT_EQ(Markers().size(), 2u);
  EXPECT_FALSE(gm().buttonHint->interactable());
  EXPECT_FLOAT_EQ(HintButtonLook(), 0.3f);
}

TEST_F(Hints, SameItemTwiceAddsTheDoubleBadge) {
  OpenLevel(1, 2);  // page, page -> notebook
  gm().ShowNewHint();
  EXPECT_EQ(CirclesAt("page"), 2);
  EXPECT_TRUE(BadgeAt("page"));
}

TEST_F(Hints, TripleHintCirclesAllThreeAndComparesOnlyTheFirstTwo) {
  OpenLevel(1, 3);  // stone, sand, stone -> wall
  Seconds(1.5f);
  Tap("buttonHint");
  EXPECT_EQ(CirclesAt("stone"), 2);
  EXPECT_EQ(CirclesAt("sand"), 1);
  EXPECT_FALSE(BadgeAt("stone"));
}

TEST_F(Hints, MarkersGoWithTheNextCraftAndTheButtonComesBack) {
  OpenLevel(0, 1, [](game::BootScene& b) { b.DBSetCopyCoins(150); });
  Seconds(1.5f);
  Tap("buttonHint");
  EXPECT_FALSE(gm().buttonHint->interactable());
  DropOnAnvil("water");
  DropOnAnvil("fire");
  Seconds(0.6f);
  Frames(1);
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(gm().hintCount, 0);
  EXPECT_TRUE(gm().buttonHint->interactable()) << "80 coins are enough for another hint";
  EXPECT_FLOAT_EQ(HintButtonLook(), 1);
}

TEST_F(Hints, TooFewCoinsOrNothingToHintCostsNothing) {
  OpenLevel(0, 1, [](game::BootScene& b) { b.DBSetCopyCoins(69); });
  gm().ShowNewHint();
  EXPECT_EQ(StoredCoins(), 69);
  EXPECT_TRUE(Markers().empty());
  EXPECT_FALSE(gm().buttonHint->interactable());
  EXPECT_FLOAT_EQ(HintButtonLook(), 0.4f);
}

TEST_F(Hints, AHintThatFindsNothingChargesNothing) {
  OpenLevel(1, 4);  // every missing item waits for the other
  gm().ShowNewHint();
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_TRUE(Markers().empty());
}

TEST_F(Hints, StepByStepHintRevealsOneIngredientPerPress) {
  OpenLevel(1, 3, [](game::BootScene& b) { b.DBSetCopyCoins(300); });  // stone, sand, stone -> wall
  game::GameManager& g = gm();
  g.ShowHint();
  EXPECT_EQ(CirclesAt("wall"), 1) << "the first press shows the item to make";
  EXPECT_EQ(CirclesAt("stone"), 1);
  g.ShowHint();
  EXPECT_EQ(CirclesAt("sand"), 1);
  EXPECT_TRUE(g.buttonHint->interactable());
  g.ShowHint();
  EXPECT_EQ(CirclesAt("stone"), 2);
  EXPECT_FALSE(g.buttonHint->interactable());
  g.ShowHint();
  EXPECT_EQ(StoredCoins(), 300 - 3 * game::GameManager::COINS_HINT)
      << "nothing more to show, nothing charged";
}

// During the 0.6 s after a match the result is still missing for the search, and its
// arrival clears every mark: a hint then would sell nothing.
TEST_F(Hints, AHintWhileAMatchedResultIsOnItsWayIsRefusedAndCostsNothing) {
  OpenLevel(0, 1);  // 100 coins
  Seconds(1.5f);
  DropOnAnvil("water");
  DropOnAnvil("fire");  // steam is on its way
  Seconds(0.3f);
  EXPECT_FALSE(gm().buttonHint->interactable());
  Tap("buttonHint");
  gm().ShowNewHint();  // even reached another way
  gm().ShowHint();
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_TRUE(Markers().empty());
  Seconds(0.4f);  // steam has arrived
  EXPECT_TRUE(gm().buttonHint->interactable());
  Tap("buttonHint");
  EXPECT_EQ(StoredCoins(), 30);
  EXPECT_FALSE(Markers().empty());
  Seconds(1);
  EXPECT_FALSE(Markers().empty()) << "a hint bought after the result stays";
}

// The double badge of every slot lies on the screen: the ring of a ten-item level, then the
// slots of the fixed layouts for 11 to 16 items put in its place.
TEST_F(Hints, TheDoubleBadgeStaysOnScreenForEverySlot) {
  OpenLevel(0, 10);
  game::GameManager& g = gm();
  for (int count = 10; count <= 16; ++count) {
    if (count > 10) {
      game::SlotPositions p = game::TableLayout(count);
      g.cX = p.x;
      g.cY = p.y;
      g.iconsNameList.clear();
      for (int i = 0; i < count; ++i) g.iconsNameList.push_back("slot" + std::to_string(i));
    }
    for (const std::string& label : g.iconsNameList) {
      g.ShowHintDouble(label);
      engine::Rect r = app::ScreenRectOf(*g.hintCanvas->children().back());
      ASSERT_GT(r.w, 0);
      EXPECT_GE(r.x, 0) << count << " items, " << label;
      EXPECT_LE(r.x + r.w, eng->screenWidth()) << count << " items, " << label;
      EXPECT_TRUE(BadgeAt(label)) << label;
    }
  }
}

}  // namespace
}  // namespace game_test
