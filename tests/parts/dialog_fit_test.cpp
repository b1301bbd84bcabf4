// A dialog over the whole screen keeps its card at full size wherever the card fits the safe
// screen (a tablet is short, but most cards are shorter), and shrinks it only as far as
// needed where it does not; a new screen shape refits it.
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenGeometry.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/SceneKit.h"

namespace {

class DialogFitTest : public ::testing::Test {
 protected:
  void Open(float cardHeight) {
    engine.scenes.Register(1, "dialog", [this, cardHeight](engine::Engine& e) {
      engine::GameObject* canvas = engine::CreateCanvas(e);
      engine::GameObject* panel = game::kit::AddPanel(canvas, "dialog", true)->gameObject();
      game::kit::FitDialog(panel);
      game::kit::AddShade(panel, "shade", {0, 0, 0, 0.7f}, true);
      engine::GameObject* card = game::kit::Node(panel, "card", {0, 0}, {600, cardHeight});
      // A ribbon over the card's top edge belongs to the card.
      game::kit::Node(card, "ribbon", {0, cardHeight / 2}, {400, 100});
    });
    engine.scenes.LoadSceneNow(1);
    engine.Step();
    engine.Step();
  }
  engine::Rect Card() { return app::ScreenRectOf(*engine.FindActive("card")); }
  engine::Engine engine;
};

TEST_F(DialogFitTest, TheCardShrinksOnlyWhereItWouldNotFitTheSafeScreen) {
  struct Case {
    int w, h;
    engine::Insets insets;
    float cardHeight, scale;
  };
  // 1536 x 2048 is 720 x 960 units; 48 px of status bar are 22.5 units.
  const Case cases[] = {
      {720, 1280, {}, 800, 1},
      {1536, 2048, {}, 800, 1},
      {1536, 2048, {48, 0, 0, 0}, 800, 1},  // the ribbon reaches 450 above the centre
      {1536, 2048, {}, 1100, (480 - 8) / 600.f},  // the ribbon reaches 600 above the centre
      {1536, 2048, {48, 0, 0, 0}, 1100, (468.75f - 8) / 600.f},
  };
  for (const Case& c : cases) {
    engine.SetScreenSize(c.w, c.h);
    engine.SetSafeInsets(c.insets);
    Open(c.cardHeight);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " card " +
                             std::to_string(static_cast<int>(c.cardHeight)) + " top inset " +
                             std::to_string(c.insets.top);
    const float unit = engine.PixelsPerCanvasUnit();
    const engine::Rect card = Card();
    EXPECT_NEAR(card.h / unit, c.cardHeight * c.scale, 1) << what;
    // Centred on the safe screen.
    const float safeMiddle = c.insets.top + (c.h - c.insets.top - c.insets.bottom) / 2.f;
    EXPECT_NEAR(card.y + card.h / 2, safeMiddle, 1) << what;
    EXPECT_NEAR(card.x + card.w / 2, c.w / 2.f, 1) << what;
  }
}

TEST_F(DialogFitTest, AScreenTurnedShortRefitsAnOpenDialog) {
  engine.SetScreenSize(720, 1280);
  Open(1100);
  EXPECT_NEAR(Card().h, 1100, 1);
  engine.SetScreenSize(1536, 2048);
  engine.Step();
  EXPECT_NEAR(Card().h / engine.PixelsPerCanvasUnit(), 1100 * (480 - 8) / 600.f, 1);
}

}  // namespace
