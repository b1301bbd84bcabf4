/*
 * Opens levels of world 0 on the fixture database and checks what the GameManager holds before the
 * player makes a move: slots, names, counters, the move budget and the opening fade. Where a test
 * needs another language or stored progress, the callback given to OpenLevel writes it through
 * BootScene, so that setup already finds it. The fade and slider checks depend on how much game
 * time has passed, so their waits and expectations must stay in this order.
 */
#include "engine/physics/Collider2D.h"
#include "game/level/Icon.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class LevelSetup : public GameTest {};

TEST_F(LevelSetup, LaysOutSlotsWithStackedIconsAndMarkers) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  ASSERT_EQ(g.iconsCount, 6);
  EXPECT_EQ(g.iconsToEnd, 3);
  EXPECT_EQ(g.iconsNameList, (std::vector<std::string>{"water", "fire", "earth", "steam", "mud", "lava"}));
  EXPECT_EQ(g.iconsResultList, (std::vector<std::string>{"steam", "mud", "lava"}));
  EXPECT_EQ(g.moves, 0);
  EXPECT_FLOAT_EQ(g.toSlider, 1);
  EXPECT_EQ(g.textCounter->text, "3");
  EXPECT_EQ(g.textIconsCounter->text, "6");
  for (int i = 0; i < g.iconsCount; ++i) {
    engine::GameObject* front = g.icons[i].get();
    auto* icon = front->GetComponent<game::Icon>();
    EXPECT_EQ(icon->id, i);
    EXPECT_EQ(front->transform().localPosition.x, g.cX[i]);
    EXPECT_EQ(front->transform().localPosition.y, g.cY[i]);
    // A slot with isDone at 1 can be used at once, so it has a collider, a name and its own
    // picture. The others must have no collider, an empty name and the blank picture, so that they
    // neither react to a press nor give away a result still to be made.
    bool available = g.isDone[i] == 1;
    EXPECT_EQ(front->GetComponent<engine::Collider2D>() != nullptr, available) << i;
    EXPECT_EQ(front->name, available ? g.iconsNameList[i] : "") << i;
    EXPECT_EQ(g.iconsSecond[i]->name, front->name);
    EXPECT_EQ(g.backgroundIcons[i]->GetComponent<engine::Image>()->sprite,
              available ? "icons/" + g.iconsNameList[i] : "game/blank");
  }
  // Front icons lie above the second ones, so a press picks the front one.
  EXPECT_EQ(eng->physics.OverlapPoint(g.icons[0]->transform().Position().xy())->gameObject(),
            g.icons[0].get());
  EXPECT_EQ(g.icons[0]->GetComponent<game::Icon>()->label->text, "Water");
}

TEST_F(LevelSetup, ShowsNamesInPolishWhenThePlayerChosePolish) {
  OpenLevel(0, 1, [](game::BootScene& b) { b.DBSetLanguage("pl"); });
  EXPECT_EQ(gm().icons[1]->GetComponent<game::Icon>()->label->text, "Ogień");
}

TEST_F(LevelSetup, TenthLevelBudgetIsFiveMovesPerRecipe) {
  // 6 x 5 = 30. With the next test this holds both sides of the step between levels 10 and 11.
  OpenLevel(0, 10);  // six recipes
  EXPECT_EQ(gm().mana, 30);
}

TEST_F(LevelSetup, LaterLevelsGetTwoAndAHalfMovesPerRecipeRoundedDown) {
  OpenLevel(0, 11);  // five recipes: 12.5
  EXPECT_EQ(gm().mana, 12);
}

TEST_F(LevelSetup, FinishedLevelOpensWithEverySlotFilled) {
  OpenLevel(0, 3, [](game::BootScene& b) {
    // The world is set first because DBSetLevelDone is given only a level number.
    b.SetWorld(0);
    b.DBSetLevelDone(3, 3);
  });
  game::GameManager& g = gm();
  EXPECT_EQ(g.iconsToEnd, 0);
  EXPECT_EQ(g.moves, -1);
  // Setup aims the slider at 1 + 1/budget, above its range: it stays full.
  Seconds(1);
  EXPECT_FLOAT_EQ(g.slider->value(), 1);
  for (int i = 0; i < g.iconsCount; ++i) {
    EXPECT_NE(g.icons[i]->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(g.backgroundIcons[i]->GetComponent<engine::Image>()->sprite, "icons/" + g.iconsNameList[i]);
  }
  EXPECT_FALSE(g.buttonSkip->gameObject()->activeSelf());
  EXPECT_TRUE(g.buttonNext->gameObject()->activeSelf());
}

TEST_F(LevelSetup, IconsAndBarsFadeInSlotBySlot) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  // Slot i starts after (i + 1) x 0.12 s and takes (i + 1) x 0.1 s.
  EXPECT_FLOAT_EQ(g.icons[2]->opacity, 0);
  // At 0.51 s slot 2, which began at 0.36 s and fades for 0.3 s, is about half way, while the bars
  // wait until 0.96 s.
  Seconds(0.36f + 0.15f);
  EXPECT_GT(g.icons[2]->opacity, 0);
  EXPECT_LT(g.icons[2]->opacity, 1);
  EXPECT_FLOAT_EQ(g.canvasTopBar->opacity(), 0) << "bars wait for (6 + 2) x 0.12 s";
  // Now at 2.01 s: the last slot, 5, began at 0.72 s and needed 0.6 s, so it was done by 1.32 s.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(g.icons[5]->opacity, 1);
  EXPECT_FLOAT_EQ(g.canvasTopBar->opacity(), 1);
  EXPECT_FLOAT_EQ(g.canvasBottomButtons->opacity(), 1);
}

}  // namespace
}  // namespace game_test
