/*
 * Checks how wrong tries use up a level's mana and how it is refilled. Wrong tries are made with
 * real drops, after which the slider is left to run down to `toSlider`; `moves` counts the tries
 * spent, and the stored flag is 0 once mana has run out and 1 after a refill. Tests that need an
 * empty level store that flag before the level opens.
 */
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Mana : public GameTest {
 protected:
  // One wrong try with real icons (earth twice), then frames until everything settled.
  void WrongTry() {
    DropOnAnvil("earth");
    DropOnAnvil(Second("earth"));
    Frames(20);
  }
  // Stops after 600 frames if the slider never arrives; the extra frame lets the game act on the
  // final value.
  void Drain() {
    for (int i = 0; i < 600 && gm().slider->value() > gm().toSlider + 1e-6f; ++i) Frames(1);
    Frames(1);
  }
  static bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f;
  }
  bool PanelOpen() { return gm().manaCanvas->gameObject()->activeSelf(); }
  int StoredMana() {
    boot().SetWorld(0);
    return boot().DBGetMana(1);
  }
};

TEST_F(Mana, PanelOpensDuringTheTryThatEmptiesTheSlider) {
  struct Case {
    int budget, opensOnTry;
  };
  // The panel opens once a twentieth or less is left: try 19 of 20 leaves 0.05, and so does 38 of
  // 40, while 37 leaves 0.075 and is not enough. With 10, try 9 still leaves 0.1.
  for (Case c : {Case{10, 10}, Case{20, 19}, Case{40, 38}}) {
    TearDown();
    SetUp();
    OpenLevel(0, 1);
    gm().mana = c.budget;
    Seconds(1.5f);
    int tries = 0;
    while (!PanelOpen() && tries < c.budget + 2) {
      WrongTry();
      Drain();
      ++tries;
    }
    EXPECT_EQ(tries, c.opensOnTry) << "budget " << c.budget;
    EXPECT_EQ(StoredMana(), 0) << "the spent flag is stored";
  }
}

TEST_F(Mana, StoredSpentFlagOpensThePanelAtSetup) {
  OpenLevel(0, 1, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetMana(0, 1);
  });
  EXPECT_TRUE(PanelOpen());
}

TEST_F(Mana, SliderBlendsToYellowThenRedOnTheEighteenthFrame) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
  // Value and target are set alike so the slider stands still while the colour blends.
  g.slider->SetValueWithoutNotify(0.45f);
  g.toSlider = 0.45f;
  Frames(17);
  EXPECT_FALSE(Near(g.sliderImage->color, yellow));
  Frames(1);
  EXPECT_TRUE(Near(g.sliderImage->color, yellow));
  g.slider->SetValueWithoutNotify(0.15f);
  g.toSlider = 0.15f;
  Frames(1);
  EXPECT_TRUE(Near(g.sliderImage->color, g.sliderColor)) << "red starts from the base colour";
  // With the base-colour frame above, 1 + 16 + 1 makes red land on its eighteenth frame too.
  Frames(16);
  EXPECT_FALSE(Near(g.sliderImage->color, red));
  Frames(1);
  EXPECT_TRUE(Near(g.sliderImage->color, red));
}

TEST_F(Mana, RefillForCoinsNeedsTheFullPrice) {
  OpenLevel(0, 1, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetMana(0, 1);
    b.DBSetCopyCoins(60);
  });
  Seconds(0.5f);
  Tap("btnBuyMana");
  EXPECT_EQ(StoredCoins(), 60) << "never below zero";
  EXPECT_TRUE(PanelOpen());
  // Called directly as well, so the refusal must come from the handler and not just from the
  // button.
  gm().OnBuyMana();
  EXPECT_EQ(StoredCoins(), 60);

  boot().DBSetCopyCoins(130);
  gm().UpdateCoins();
  Tap("btnBuyMana");
  EXPECT_EQ(StoredCoins(), 30);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(StoredMana(), 1);
  EXPECT_EQ(gm().moves, 0);
  EXPECT_FLOAT_EQ(gm().slider->value(), 1);
}

TEST_F(Mana, RefillFromAWatchedAdvertisementIsFree) {
  OpenLevel(0, 1, [](game::BootScene& b) {
    b.SetWorld(0);
    b.DBSetMana(0, 1);
  });
  gm().isMana = true;
  gm().OnRewardedEarned();
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(StoredMana(), 1);
}

TEST_F(Mana, CraftingCostsNoMana) {
  OpenLevel(0, 1);
  DropOnAnvil("water");
  DropOnAnvil("fire");
  Seconds(1);
  EXPECT_EQ(gm().moves, 0);
  EXPECT_FLOAT_EQ(gm().slider->value(), 1);
}

}  // namespace
}  // namespace game_test
