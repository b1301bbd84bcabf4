/*
 * Plays the guided levels as a player would, with taps and drags, and checks the speech, the hand
 * and the tutorial stage after each step. A run goes from the greeting, dismissed with
 * btnTutorialNext, through the drags the hand asks for, to a closing message after which normal
 * play resumes. The tests wait 1.2 s before that first tap, because the panel has to drop in.
 * Others check when no tutorial may appear, and that the speech box and hand line up with what is
 * on screen.
 */
#include "engine/ui/RecordingPainter.h"
#include "game/level/Icon.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Tutorial : public GameTest {
 protected:
  // Reads the text anew on each call, so a test sees the message of that moment; a level must be
  // open.
  std::string Speech() { return gm().textTutorial->text; }
};

TEST_F(Tutorial, DoubleConnectionUsesBothPageIconsAndEndsOnNotebook) {
  OpenLevel(1, 2);
  game::GameManager& g = gm();
  ASSERT_TRUE(g.isTutorial);
  EXPECT_TRUE(g.isTutorialLevel);
  EXPECT_FALSE(g.canvasButtons->activeSelf()) << "no paid buttons during the tutorial";
  EXPECT_EQ(Speech(), "Now I will show you how to combine two of the same item!");
  EXPECT_FALSE(g.isDetectorActive);
  Seconds(1.2f);
  Tap("btnTutorialNext");
  EXPECT_EQ(Speech(), "Drag the item to the centre");
  EXPECT_TRUE(g.hand->gameObject()->activeSelf());

  DropOnAnvil(Front("page"));
  EXPECT_EQ(g.tutorialStage, 1);
  EXPECT_EQ(Speech(), "Excellent!\nNow drag the second item!");
  Seconds(1);
  // The first page is still lying on the anvil, so the pair is completed with the slot's second
  // copy.
  DropOnAnvil(Second("page"));
  EXPECT_EQ(Speech(), "Perfect!");
  EXPECT_EQ(g.currentResult, "notebook");
  Seconds(1.5f);
  EXPECT_EQ(Speech(), "Try to make the last item!");
  EXPECT_FALSE(g.isTutorial) << "normal play resumes with the last message";
  // The closing message outlives the tutorial itself: isTutorial is already false while the panel
  // stays up for a few seconds more.
  Seconds(5.6f);
  EXPECT_FALSE(g.canvasTutorial->gameObject()->activeSelf());
}

TEST_F(Tutorial, HandStaysAwayOnceTheLastItemIsDroppedQuickly) {
  OpenLevel(2, 1);
  Seconds(1.2f);
  Tap("btnTutorialNext");
  DropOnAnvil("water");
  Frames(24);  // the hand is fading out and waiting to show the next item
  DropOnAnvil("fire");
  // Long enough for a hand still waiting to come back to have shown itself.
  Seconds(4);
  EXPECT_FALSE(gm().hand->gameObject()->activeSelf());
}

TEST_F(Tutorial, OnlyTheItemTheHandPointsAtMoves) {
  OpenLevel(1, 2);
  Seconds(1.2f);
  Tap("btnTutorialNext");
  engine::GameObject* pen = Front("pen");
  // The hand asks for a page, so the pen must stay at its slot, and the refused drag must not
  // advance the stage.
  DropOnAnvil(pen);
  EXPECT_TRUE(AtSlot(pen));
  EXPECT_EQ(gm().tutorialStage, 0);
}

TEST_F(Tutorial, GreetingBlocksTheIconsUntilDismissed) {
  OpenLevel(1, 2);
  Seconds(1.2f);
  // btnTutorialNext has not been tapped, so even the right item must not move.
  DropOnAnvil(Front("page"));
  EXPECT_TRUE(AtSlot(Front("page")));
}

TEST_F(Tutorial, TextsFollowThePlayersLanguage) {
  OpenLevel(2, 1, [](game::BootScene& b) { b.DBSetLanguage("pl"); });
  EXPECT_EQ(Speech(), "Cześć!\nZaraz pokażę Ci, jak tworzyć przedmioty!");
  Seconds(1.2f);
  Tap("btnTutorialNext");
  EXPECT_EQ(Speech(), "Przeciągnij przedmiot na środek");
}

TEST_F(Tutorial, SpeechBoxLiesOnTheVisibleBubbleClearOfTheButton) {
  OpenLevel(2, 1, [](game::BootScene& b) { b.DBSetLanguage("pl"); });
  Seconds(1.2f);  // the panel has dropped in
  engine::RecordingPainter painter;
  eng->Render(painter);
  const engine::DrawCall* bubble = painter.Find("game/speech_bubble");
  const engine::DrawCall* speech = painter.Find(Speech());
  const engine::DrawCall* button = painter.Find("ui/btn_green");
  ASSERT_TRUE(bubble && speech && button);
  // Screen rectangles, y down. The bubble's body starts 40 of its 312 units below its top.
  const engine::Rect &b = bubble->screen, &t = speech->screen, &k = button->screen;
  // Scales the offset to the drawn size: a bubble drawn 156 pixels high has its body 20 pixels
  // below its top.
  float bodyTop = b.y + b.h * 40 / 312;
  EXPECT_GE(t.y, bodyTop + 12) << "a margin under the rim";
  EXPECT_LE(t.y + t.h, k.y - 10) << "a margin above the OK button";
  EXPECT_GE(t.x, b.x + 40);
  EXPECT_LE(t.x + t.w, b.x + b.w - 40);
  EXPECT_LE(t.y + t.h, 1280) << "on screen";
  EXPECT_EQ(speech->text.overflow, engine::TextOverflow::ShrinkToFit);
}

TEST_F(Tutorial, LevelsOutsideTheTableHaveNone) {
  OpenLevel(0, 2);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_FALSE(gm().canvasTutorial->gameObject()->activeSelf());
  EXPECT_TRUE(gm().canvasButtons->activeSelf());
}

TEST_F(Tutorial, ReenteringAfterTheTutorialResultShowsNone) {
  OpenLevel(1, 2, [](game::BootScene& b) {
    // The world is set first because the level lookup takes only a level number. With notebook
    // stored as made, one result is left, and that one needs no tutorial.
    b.SetWorld(1);
    b.DBSetIsStart(b.DBGetIconLevel(2), "notebook");
  });
  EXPECT_EQ(gm().iconsToEnd, 1);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_TRUE(gm().canvasButtons->activeSelf());
}

TEST_F(Tutorial, HandLinesUpWithTheSlotsOfTheTutorialItems) {
  OpenLevel(2, 1);  // water in slot 4, fire in slot 2
  game::GameManager& g = gm();
  engine::GameObject* handSpace = g.hand->gameObject()->parent();
  // Hand positions are in the space of the hand's parent and slots are compared in world space,
  // hence the conversion. The fingertip may miss the slot's centre by up to 100 / 128, about 0.78
  // world units.
  for (int k = 0; k < 2; ++k) {
    engine::Vec2 fingertip =
        handSpace->transform().LocalToWorld().Apply({g.tutorialHandX[k], g.tutorialHandY[k]});
    engine::Vec2 slot = Front(g.tutorialIcon[k])->transform().Position().xy();
    EXPECT_LT((fingertip - slot).Length(), 100.f / 128) << g.tutorialIcon[k];
  }
  engine::Vec2 anvil = handSpace->transform().LocalToWorld().Apply({65, -45});
  EXPECT_LT((anvil - g.AnvilCentre()).Length(), 1e-3f);
}

}  // namespace
}  // namespace game_test
