#include "engine/tween/TweenManager.h"
#include "game/level/Icon.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Combine : public GameTest {
 protected:
  bool OnAnvil(engine::GameObject* icon) {
    engine::Vec2 p = icon->transform().Position().xy() - gm().AnvilCentre();
    return p.Length() < 0.85f;
  }
  int SoundCount(const std::string& clip) { return Count(eng->audio.PlayedSounds(), clip); }
  // Smallest and largest scale of `o` over the next `frames` frames.
  std::pair<float, float> ScaleRange(engine::GameObject* o, int frames) {
    float low = 2, high = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      low = std::min(low, o->transform().localScale.x);
      high = std::max(high, o->transform().localScale.x);
    }
    return {low, high};
  }
};

TEST_F(Combine, MatchingPairFollowsTheResultTimeline) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  int steam = Slot("steam");
  DropOnAnvil("water");
  EXPECT_EQ(g.iconsToEnd, 3) << "one icon alone stays on the anvil";
  DropOnAnvil("fire");  // t = 0
  EXPECT_EQ(g.currentResult, "steam");
  EXPECT_FALSE(g.isDetectorActive);
  EXPECT_EQ(g.moves, 0) << "a match costs no move";

  Frames(23);
  EXPECT_FALSE(g.poof->activeSelf());
  Frames(1);  // 0.4 s
  EXPECT_TRUE(g.poof->activeSelf()) << "the cloud plays at 0.4 s";
  Frames(11);
  EXPECT_EQ(g.isDone[steam], 0);
  Frames(1);  // 0.6 s
  EXPECT_EQ(g.isDone[steam], 1);
  EXPECT_TRUE(g.isDetectorActive);
  EXPECT_EQ(g.iconsToEnd, 2);
  EXPECT_EQ(g.textCounter->text, "4");
  EXPECT_EQ(g.icons[steam]->name, "steam");
  EXPECT_EQ(g.icons[steam]->GetComponent<game::Icon>()->icon->sprite, "icons/steam");
  EXPECT_EQ(SoundCount("sounds/craft"), 1);
  boot().SetWorld(0);
  EXPECT_EQ(boot().DBGetStartIcons(g.iconLevel, false)[3].IsStart, 1) << "the crafted item is stored";
  // The recipe popup names the ingredients in recipe order (water, fire).
  ASSERT_TRUE(g.result2Canvas->gameObject()->activeSelf());
  EXPECT_EQ(g.result2Canvas->gameObject()->FindDeep("crItem1")->GetComponent<engine::Image>()->sprite,
            "icons/water");
  EXPECT_EQ(g.result2Canvas->gameObject()->FindDeep("crItem2")->GetComponent<engine::Image>()->sprite,
            "icons/fire");
  EXPECT_EQ(g.result2Canvas->gameObject()->FindDeep("crItem3")->GetComponent<engine::Image>()->sprite,
            "icons/steam");
  Frames(2);
  EXPECT_TRUE(AtSlot(Front("water"))) << "the ingredients jump back to their slots";

  Seconds(1.4f);  // 2 s
  EXPECT_FALSE(g.poof->activeSelf());
  EXPECT_EQ(g.backgroundIcons[steam]->GetComponent<engine::Image>()->sprite, "icons/steam");
  EXPECT_EQ(g.iconsSecond[steam]->GetComponent<game::Icon>()->icon->sprite, "icons/steam");
  EXPECT_TRUE(AtSlot(g.icons[steam].get())) << "the result flew to its slot";
}

TEST_F(Combine, PopupTakesIngredientsInRecipeOrderNotDropOrder) {
  OpenLevel(0, 3);  // paper, pen -> letter
  DropOnAnvil("pen");
  DropOnAnvil("paper");
  Seconds(0.6f);
  engine::GameObject* popup = gm().result2Canvas->gameObject();
  EXPECT_EQ(popup->FindDeep("crItem1")->GetComponent<engine::Image>()->sprite, "icons/paper");
  EXPECT_EQ(popup->FindDeep("crItem2")->GetComponent<engine::Image>()->sprite, "icons/pen");
}

TEST_F(Combine, WrongTryCostsAMoveAndSendsBothIconsBack) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  DropOnAnvil("earth");
  DropOnAnvil(Second("earth"));  // earth, earth: no recipe (the only triple names earth once)
  EXPECT_EQ(g.moves, 1);
  EXPECT_FLOAT_EQ(g.toSlider, 1 - 1.f / g.mana);
  EXPECT_EQ(SoundCount("sounds/return"), 1) << "one return sound for both";
  EXPECT_TRUE(eng->tweens.IsTweening(Front("earth")));
  Frames(17);
  EXPECT_TRUE(AtSlot(Front("earth")));
  EXPECT_TRUE(AtSlot(Second("earth")));
  EXPECT_EQ(g.iconsToEnd, 3);
}

TEST_F(Combine, TwoIngredientsOfAMissingTripleShowTheBannerThenTheThirdMatches) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  DropOnAnvil("fire");
  DropOnAnvil("earth");
  EXPECT_TRUE(g.tripleHint->gameObject()->activeSelf());
  EXPECT_EQ(g.moves, 0);
  Frames(30);
  EXPECT_TRUE(OnAnvil(Front("fire")));
  EXPECT_TRUE(OnAnvil(Front("earth")));
  EXPECT_NEAR(g.tripleHint->opacity(), 1, 1e-4);
  DropOnAnvil("water");
  EXPECT_EQ(g.currentResult, "lava");
  Seconds(3);
  EXPECT_FLOAT_EQ(g.tripleHint->opacity(), 0) << "the banner fades out and stays";
  EXPECT_NEAR(g.tripleHint->transform().localPosition.y, game::GameManager::kBannerRiseTo, 1e-3);
}

TEST_F(Combine, SameItemTwiceCountsOnlyForATripleThatNamesItTwice) {
  OpenLevel(0, 2);  // sand, stone -> glass; stone, stone, sand -> wall
  game::GameManager& g = gm();
  DropOnAnvil("stone");
  DropOnAnvil(Second("stone"));
  EXPECT_TRUE(g.tripleHint->gameObject()->activeSelf()) << "a, a against a, a, b";
  EXPECT_EQ(g.moves, 0);
  // a, b, b: the set {stone, sand} is the earlier pair recipe.
  DropOnAnvil("sand");
  EXPECT_EQ(g.currentResult, "glass");
}

TEST_F(Combine, DropWhileTheDetectorIsOffIsIgnored) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  DropOnAnvil("water");
  DropOnAnvil("fire");
  Frames(10);
  DropOnAnvil("earth");
  EXPECT_EQ(g.moves, 0);
  Frames(10);
  EXPECT_TRUE(OnAnvil(Front("earth"))) << "released while off: it stays where it was dropped";
  EXPECT_EQ(g.iconsToEnd, 3);
}

TEST_F(Combine, IconReleasedOffTheAnvilReturnsFasterWhileTheAnvilHoldsAnother) {
  OpenLevel(0, 1);
  engine::Vec2 away{360, 1010};
  Drag(Front("water"), away);
  Frames(16);
  EXPECT_TRUE(eng->tweens.IsTweening(Front("water"))) << "0.3 s with the anvil empty";
  Frames(2);
  EXPECT_TRUE(AtSlot(Front("water")));

  DropOnAnvil("fire");
  Drag(Front("earth"), away);
  Frames(10);
  EXPECT_TRUE(eng->tweens.IsTweening(Front("earth")));
  Frames(2);
  EXPECT_TRUE(AtSlot(Front("earth"))) << "0.2 s while fire lies on the anvil";
  EXPECT_EQ(SoundCount("sounds/return"), 0) << "a plain return is silent";
}

TEST_F(Combine, AnvilPulsesWhileIconsLieOnIt) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  engine::GameObject* anvil = g.anvil->gameObject();
  DropOnAnvil("water");
  auto [low, high] = ScaleRange(anvil, 120);
  EXPECT_NEAR(high, 1.15f, 1e-3);
  EXPECT_NEAR(low, 0.95f, 1e-3);
  Drag(Front("water"), {360, 1010});
  Seconds(0.5f);
  EXPECT_NEAR(anvil->transform().localScale.x, 1, 1e-4);
  EXPECT_FALSE(g.isAnvilAnimation);
}

TEST_F(Combine, AnIconDroppedDuringTheResetStartsOnePulseOnly) {
  OpenLevel(0, 1);
  engine::GameObject* anvil = gm().anvil->gameObject();
  DropOnAnvil("water");
  Seconds(0.3f);
  Drag(Front("water"), {360, 1010});
  Frames(10);  // the reset is running
  DropOnAnvil("fire");
  Seconds(0.6f);
  auto [low, high] = ScaleRange(anvil, 120);
  EXPECT_NEAR(high, 1.15f, 1e-3);
  EXPECT_NEAR(low, 0.95f, 1e-3);
}

TEST_F(Combine, TwoQuickMatchesFillBothSlots) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  DropOnAnvil("water");
  DropOnAnvil("fire");
  // Steam sits on the anvil until it flies to its slot at 1.9 s; the second match comes
  // before the first one's marker is filled at 2 s.
  Frames(111);
  DropOnAnvil("water");
  DropOnAnvil("earth");
  EXPECT_EQ(g.currentResult, "mud");
  EXPECT_EQ(g.backgroundIcons[Slot("steam")]->GetComponent<engine::Image>()->sprite, "game/blank");
  Seconds(2.5f);
  for (const char* made : {"steam", "mud"}) {
    int i = Slot(made);
    EXPECT_EQ(g.isDone[i], 1) << made;
    EXPECT_EQ(g.backgroundIcons[i]->GetComponent<engine::Image>()->sprite, std::string("icons/") + made);
    EXPECT_EQ(g.iconsSecond[i]->GetComponent<game::Icon>()->icon->sprite, std::string("icons/") + made);
  }
  EXPECT_EQ(g.iconsToEnd, 1);
}

// An item already made is not made again: the pair is a wrong try like any other. The
// drop is repeated once every icon is back on its slot, so that only the two ingredients
// lie on the anvil.
TEST_F(Combine, MakingAnItemAgainIsAWrongTry) {
  OpenLevel(0, 10);  // no triples: a pair is a recipe or a wrong try
  game::GameManager& g = gm();
  DropOnAnvil("water");
  DropOnAnvil("fire");
  ASSERT_EQ(g.currentResult, "steam");
  Seconds(2.5f);
  for (const char* label : {"water", "fire", "steam"}) ASSERT_TRUE(AtSlot(Front(label))) << label;
  ASSERT_TRUE(g.isDetectorActive);
  const int left = g.iconsToEnd;
  DropOnAnvil("water");
  DropOnAnvil("fire");
  EXPECT_EQ(g.moves, 1);
  EXPECT_TRUE(g.isDetectorActive) << "no match under way";
  EXPECT_EQ(g.iconsToEnd, left);
  EXPECT_EQ(SoundCount("sounds/craft"), 1);
}

// Icons stacked on the anvil would print their names over each other: only the top one
// shows its name, and each name comes back once its icon leaves the anvil.
TEST_F(Combine, OnlyTheTopIconOnTheAnvilShowsItsName) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("fire");
  DropOnAnvil("earth");  // two of fire, earth, water: they stay
  auto nameShown = [](engine::GameObject* icon) {
    return icon->GetComponent<game::Icon>()->label->gameObject()->opacity > 0;
  };
  EXPECT_FALSE(nameShown(Front("fire")));
  EXPECT_TRUE(nameShown(Front("earth"))) << "created later, drawn on top";
  EXPECT_TRUE(nameShown(Front("water")));
  Drag(Front("fire"), ScreenOf(Second("water")) + engine::Vec2{0, 200});  // off the anvil
  Seconds(0.5f);
  EXPECT_TRUE(nameShown(Front("fire")));
  EXPECT_TRUE(nameShown(Front("earth")));
}

// A grabbed icon follows the finger even while it is still flying back to its slot.
TEST_F(Combine, TheFingerWinsOverAReturnUnderWay) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("earth");
  DropOnAnvil(Second("earth"));  // a wrong try: both fly back over 0.3 s
  engine::GameObject* icon = Front("earth");
  ASSERT_FALSE(AtSlot(icon));
  engine::Vec2 finger = ScreenOf(icon);
  eng->input.PointerDown(finger);
  eng->Step();
  engine::Vec2 to = finger + engine::Vec2{0, -250};  // off the anvil
  eng->input.PointerMove(to);
  for (int frame = 0; frame < 30; ++frame) {
    eng->Step();
    EXPECT_NEAR(ScreenOf(icon).x, to.x, 0.5f) << "frame " << frame;
    EXPECT_NEAR(ScreenOf(icon).y, to.y, 0.5f) << "frame " << frame;
  }
  eng->input.PointerUp(to);
  Seconds(0.5f);
  EXPECT_TRUE(AtSlot(icon)) << "released off the anvil, it goes home";
}

}  // namespace
}  // namespace game_test
