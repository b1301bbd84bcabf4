// The level on screens of every shape: the bars stay on the safe screen's edges, the ring of
// slots fits whole between them (shrunk on a tablet), and what is dropped on the anvil is
// still caught there; a new screen size re-lays the level that is playing.
#include "app/ScreenGeometry.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

using engine::Rect;

class ScreenShapes : public GameTest {
 protected:
  Rect On(const std::string& name) {
    engine::GameObject* o = eng->FindActive(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? app::ScreenRectOf(*o) : Rect{};
  }
  void Resize(int w, int h, engine::Insets insets = {}) {
    eng->SetScreenSize(w, h);
    eng->SetSafeInsets(insets);
    eng->Step();
  }
};

TEST_F(ScreenShapes, TheRingFitsBetweenTheBarsOnEveryScreen) {
  OpenLevel(0, 1);
  Seconds(3);  // every icon and both bars faded in
  // On the reference screen, in canvas units: the balance under the top edge, the hint
  // button over the bottom one.
  const float topGap = On("coinsPill").y, bottomGap = 1280 - (On("buttonHint").y + On("buttonHint").h);
  struct Case {
    int w, h;
    engine::Insets insets;
  };
  for (Case c : {Case{720, 1600, {}}, Case{1080, 2400, {110, 0, 70, 0}}, Case{1440, 3360, {}},
                 Case{1536, 2048, {}}, Case{1536, 2048, {60, 0, 40, 0}}, Case{720, 1280, {}}}) {
    Resize(c.w, c.h, c.insets);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    const float unit = eng->PixelsPerCanvasUnit();
    Rect coins = On("coinsPill"), hint = On("buttonHint"), mana = On("manaFrame");
    // The bars keep their reference distances from the safe screen's edges.
    EXPECT_NEAR(coins.y, c.insets.top + topGap * unit, 1) << what;
    EXPECT_NEAR(hint.y + hint.h, c.h - c.insets.bottom - bottomGap * unit, 1) << what;
    const float below = mana.y + mana.h, above = hint.y;
    for (const auto& ref : gm().icons) {
      engine::GameObject* icon = ref.get();
      Rect r = app::ScreenRectOf(*icon);
      EXPECT_GE(r.y, below - 1) << what << ": " << icon->name << " under the top bar";
      EXPECT_LE(r.y + r.h, above + 1) << what << ": " << icon->name << " over the bottom bar";
      EXPECT_GE(r.x, -1) << what;
      EXPECT_LE(r.x + r.w, c.w + 1) << what;
    }
    Rect anvil = On("anvil");
    EXPECT_NEAR(anvil.x + anvil.w / 2, c.w / 2.f, 1) << what << ": the anvil is centred";
  }
}

TEST_F(ScreenShapes, OnATabletTheSmallerAnvilStillCatchesWhatIsDroppedAndNothingElse) {
  eng->SetScreenSize(1536, 2048);
  OpenLevel(0, 1);  // water, fire -> steam
  Seconds(3);
  EXPECT_LT(gm().fieldScale, 1);
  Frames(2);
  EXPECT_TRUE(gm().colAll.empty()) << "icons resting on their slots are off the anvil";
  engine::Vec2 anvil = app::ScreenCentreOf(*eng->FindActive("anvil"));
  Drag(Front("water"), anvil);
  Drag(Front("fire"), anvil);
  Seconds(2);
  EXPECT_EQ(gm().isDone[Slot("steam")], 1) << "the recipe was made on the anvil";
  // Tap-tap too: a tap on each item where the tablet put it, then one on the anvil.
  Seconds(4);
  for (const char* label : {"fire", "earth", "water"}) {
    for (engine::Vec2 at : {app::ScreenCentreOf(*Front(label)), anvil}) {
      eng->input.PointerDown(at);
      eng->Step();
      eng->input.PointerUp(at);
      eng->Step();
    }
    Seconds(0.5f);
  }
  Seconds(2);
  EXPECT_EQ(gm().isDone[Slot("lava")], 1) << "the three tapped items were crafted";
}

// Where the tablet spreads the slots, what points at a slot goes with it: the tutorial's hand
// starts as far from its item (in the ring's own units) as on the reference screen, and a
// hint's circles lie on the slots they name.
TEST_F(ScreenShapes, TheTutorialHandStartsByItsItemWhereverTheSlotWent) {
  OpenLevel(1, 1);  // the hand shows water, then fire
  std::vector<engine::Vec2> handFromItem;
  for (bool tablet : {false, true}) {
    if (tablet) {
      eng->SetScreenSize(1536, 2048);
      game::GameManager* before = &gm();
      eng->scenes.LoadSceneAsync(game::kSceneLevel);
      for (int i = 0; i < 120 && game::GameManager::Instance() == before; ++i) eng->Step();
      ASSERT_NE(game::GameManager::Instance(), before);
    }
    Seconds(1.2f);
    Tap("btnTutorialNext");
    const float unit = app::ScreenRectOf(*gm().backgroundIcons[0]).w / game::GameManager::kMarkerSize;
    engine::Vec2 d =
        app::ScreenCentreOf(*gm().hand->gameObject()) - app::ScreenCentreOf(*Front(gm().tutorialIcon[0]));
    handFromItem.push_back(d * (1 / unit));
  }
  EXPECT_TRUE(gm().ShortField());
  EXPECT_NEAR(handFromItem[0].x, handFromItem[1].x, 1);
  EXPECT_NEAR(handFromItem[0].y, handFromItem[1].y, 1);
}

// And stay there when the screen changes shape under them.
TEST_F(ScreenShapes, AHintsCirclesLieOnTheSlotsTheyNameOnATabletAndAfterATurn) {
  eng->SetScreenSize(1536, 2048);
  OpenLevel(0, 1);
  Seconds(1.5f);
  Tap("buttonHint");
  for (auto [w, h] : {std::pair{1536, 2048}, std::pair{720, 1280}}) {
    Resize(w, h);
    int circles = 0;
    for (engine::GameObject* marker : gm().hintCanvas->children()) {
      if (marker->name != "hint") continue;
      ++circles;
      engine::Vec2 at = app::ScreenCentreOf(*marker);
      float nearest = 1e9f;
      for (const auto& icon : gm().icons) {
        engine::Vec2 d = at - app::ScreenCentreOf(*icon);
        nearest = std::min(nearest, std::hypot(d.x, d.y));
      }
      EXPECT_LT(nearest, 2) << w << "x" << h << ": a hint circle off its slot";
    }
    EXPECT_GT(circles, 0);
  }
}

// The messages shrink with the field only as far as their words stay readable, and still
// keep to their band under the lowest names.
TEST_F(ScreenShapes, OnATabletTheTripleBannerReadsAtTheReadableSizeUnderTheSlots) {
  eng->SetScreenSize(1536, 2048);
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("fire");
  DropOnAnvil("earth");  // two of fire, earth, water
  for (float t : {0.5f, 3.f}) {
    Seconds(t == 0.5f ? 0.5f : 2.5f);
    engine::GameObject* words = eng->FindActive("tripleHint/text");
    ASSERT_NE(words, nullptr);
    const float drawn = words->GetComponent<engine::Text>()->fontSize * app::ScreenRectOf(*words).h /
                        words->transform().Size().y / eng->PixelsPerCanvasUnit();
    EXPECT_GE(drawn, 21.99f) << "at " << t << " s";
    const Rect banner = On("tripleHint");
    for (const auto& icon : gm().icons) {
      const Rect name = app::ScreenRectOf(*icon->FindDeep("label"));
      EXPECT_GE(banner.y, name.y + name.h)
          << "at " << t << " s the banner reaches " << icon->name << "'s name";
    }
  }
}

}  // namespace
}  // namespace game_test
