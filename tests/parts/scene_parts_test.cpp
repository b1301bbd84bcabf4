// The parts every scene composes, each on its own small scene: coin counter, loader overlay
// and panel fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/boot/LoaderBar.h"
#include "game/kit/PanelFade.h"
#include "game/kit/SceneKit.h"
#include "game/parts/CoinCounter.h"
#include "game/parts/CoinLayout.h"
#include "game/parts/LoaderLayout.h"
#include "game/parts/LoaderOverlay.h"

namespace {

// Builds one small scene with a coin counter, a loader and a panel, and steps the engine by exact
// frames to check when each starts, moves and stops. The constructor loads the scene, so a test
// finds the parts ready. At 60 frames a second, times turn into frame counts, and several checks
// sit one frame before and one after a change.
class SceneParts : public ::testing::Test {
 protected:
  SceneParts() {
    // Registered before loading, because the load runs Build, which fills the pointers below.
    engine.scenes.Register(1, "parts", [this](engine::Engine& e) { Build(e); });
    engine.scenes.LoadSceneNow(1);
    engine.Step();
  }
  void Build(engine::Engine& e) {
    engine::GameObject* canvas = engine::CreateCanvas(e);
    engine::GameObject* controller = canvas->AddChild("controller");
    engine::Text* text = game::BuildCoinPill(canvas, {0, 500});
    // A second display of the same balance, as the sandbox has.
    white = game::kit::AddText(canvas, "textCoinsWhite", "0", {0, 400}, {130, 56});
    counter = game::AddCoinCounter(controller, text, game::BuildCoinEffect(canvas, {0, 300}));
    // Added behind the pill's text, which stays at index 0, where Shown reads it.
    counter->texts.emplace_back(white);
    loader = game::BuildLoader(canvas);
    panel = game::kit::AddPanel(canvas, "panel");
  }
  std::string Shown() const { return counter->texts[0]->text; }

  engine::Engine engine;
  // The pointers own nothing; the scene's objects live in the engine. Their null values are set
  // before the constructor's body runs, so they don't overwrite what Build stores.
  game::CoinCounter* counter = nullptr;
  engine::Text* white = nullptr;
  game::LoaderOverlay* loader = nullptr;
  engine::FadingPanel* panel = nullptr;
};

TEST_F(SceneParts, CountUpShowsOneCoinPerFrameOnEveryDisplayThenStops) {
  counter->Show(120);
  counter->CountUp(120, 170);
  EXPECT_TRUE(engine.FindAnywhere("animationCoin")->activeSelf()) << "the coin effect plays";
  std::vector<std::string> shown;
  for (int i = 0; i < 50; ++i) {
    engine.Step();
    shown.push_back(Shown());
  }
  EXPECT_EQ(shown.front(), "121");
  // The index starts at 0, so entry 24 is the 25th frame: 120 + 25 = 145.
  EXPECT_EQ(shown[24], "145");
  EXPECT_EQ(shown.back(), "170");
  EXPECT_EQ(white->text, "170");
  EXPECT_TRUE(counter->playCoinsAnim);
  // The target is reached in frame 50, but the counter stops one frame later, hence the extra
  // step.
  engine.Step();
  EXPECT_FALSE(counter->playCoinsAnim);
  EXPECT_EQ(counter->coins, 170);
  EXPECT_EQ(counter->newCoins, 0);
  EXPECT_EQ(Shown(), "170");
}

TEST_F(SceneParts, CountUpToNoMoreThanTheDisplayEndsNextFrameWithoutChangingTheText) {
  for (bool clears : {true, false}) {
    SCOPED_TRACE(clears ? "clearing the target" : "keeping the target");
    counter->clearTargetWhenDone = clears;
    counter->Show(80);
    // The target lies below the display: coins takes the 60 at once while the text stays at 80,
    // with no counting down.
    counter->CountUp(80, 60);
    engine.Step();
    EXPECT_FALSE(counter->playCoinsAnim);
    EXPECT_EQ(counter->coins, 60);
    EXPECT_EQ(counter->newCoins, clears ? 0 : 60);
    EXPECT_EQ(Shown(), "80");
  }
}

TEST_F(SceneParts, ShowingTheBalanceDuringACountUpLetsItFinishFromThere) {
  counter->Show(10);
  counter->CountUp(10, 60);
  // Five frames lead from 10 to 15. Show then jumps to 58 and the target of 60 stays, so two more
  // frames finish the count.
  engine.StepFrames(5);
  counter->Show(58);  // the balance was read again (a hint cleared, say)
  EXPECT_EQ(Shown(), "58");
  engine.StepFrames(2);
  EXPECT_EQ(Shown(), "60");
  engine.Step();
  EXPECT_FALSE(counter->playCoinsAnim);
}

TEST_F(SceneParts, LoaderShowsWithItsBarRunningAndClosesOnTime) {
  EXPECT_FALSE(loader->IsShown()) << "a scene's loader starts hidden";
  loader->Show(1);
  loader->CloseAfter(1.5f);
  ASSERT_TRUE(loader->IsShown());
  EXPECT_EQ(loader->bar->Size().x, game::LoaderBar::kStartSize.x);
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(loader->bar->Size().x, (game::LoaderBar::kStartSize.x + game::LoaderBar::kFullSize.x) / 2,
              0.06f);
  engine.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(loader->bar->Size().x, game::LoaderBar::kFullSize.x);
  EXPECT_NE(engine.FindAnywhere("spinner")->transform().localRotation, 0.f)
      << "the spinner turns while shown";
  // 1 s has passed, and 29 frames make about 1.483 s; the next frame reaches the 1.5 s of the
  // close.
  engine.StepFrames(29);
  EXPECT_TRUE(loader->IsShown());
  engine.Step();  // 1.5 s
  EXPECT_FALSE(loader->IsShown());
}

TEST_F(SceneParts, LoaderClosesOnTimeEvenWhenHiddenAndShownMeanwhile) {
  loader->Show(1);
  loader->CloseAfter(1.5f);
  engine.StepSeconds(0.5f);
  loader->Hide();
  // The hidden frame makes the total about 1.517 s after the last wait, just past the first close.
  // A close counted from the second Show would leave the loader up.
  engine.Step();
  loader->Show(1);  // a second showing does not move the first close
  engine.StepSeconds(1);
  EXPECT_FALSE(loader->IsShown());
}

TEST_F(SceneParts, PanelFadesInAndOutAndClosesAtOnce) {
  game::ShowPanel(panel);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  engine.StepFrames(6);
  EXPECT_FLOAT_EQ(panel->opacity(), 1);
  game::HidePanel(panel, 0.3f);
  // A fade of 0.3 s is 18 frames, so the panel must still be active after 17.
  engine.StepFrames(17);
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "still fading out";
  engine.Step();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->opacity(), 0);

  game::ShowPanel(panel, 0.2f);
  engine.StepFrames(3);
  game::ClosePanelNow(panel);
  // The 0.2 s fade-in would last 12 frames and was cut after 3. Twenty more frames go past its
  // end, so a fade left running would show in the opacity.
  engine.StepFrames(20);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->opacity(), 0) << "the fade-in that was running raises nothing";
}

}  // namespace
