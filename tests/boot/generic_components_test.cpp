/*
 * Exercises the show, hide, load-scene and loader components on a small scene built in code,
 * without booting the game. The constructor registers two scenes, loads the first and steps once,
 * so a test starts with its click handlers in place. Build leaves pointers to the scene's objects
 * in the fixture; a test presses a button by name, steps the engine by frames or seconds and reads
 * the outcome through those pointers.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/boot/GenericButtons.h"

namespace {

class GenericComponents : public ::testing::Test {
 protected:
  GenericComponents() {
    engine.scenes.Register(0, "first", [this](engine::Engine& e) { Build(e); });
    // Index 3 is what the "load" button is given in Build; the two must stay equal.
    engine.scenes.Register(3, "other", [](engine::Engine& e) { e.CreateObject("otherScene"); });
    engine.scenes.LoadSceneNow(0);
    engine.Step();  // Start registers the click handlers
  }
  void Build(engine::Engine& e) {
    engine::GameObject* canvas = engine::CreateCanvas(e);
    panel = canvas->AddChild("panel")->AddComponent<engine::FadingPanel>();
    panel->gameObject()->opacity = 0;
    panel->gameObject()->SetActive(false);
    show = AddButton(canvas, "show")->gameObject()->AddComponent<game::ButtonShowCanvas>();
    show->canvas = panel;
    hide = AddButton(canvas, "hide")->gameObject()->AddComponent<game::ButtonHideCanvas>();
    hide->canvas = panel;
    AddButton(canvas, "load")->gameObject()->AddComponent<game::ButtonLoadScene>()->scene = 3;
    spinner = canvas->AddChild("spinner");
    spinner->AddComponent<engine::Image>();
    auto* loader = canvas->AddChild("loader")->AddComponent<game::Loader>();
    loader->loader = spinner->GetComponent<engine::Image>();
    loader->gameObject()->SetActive(false);
  }
  engine::Button* AddButton(engine::GameObject* parent, const char* name) {
    engine::GameObject* o = parent->AddChild(name);
    o->transform().SetSize({50, 50});
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  }
  void Click(const char* name) { engine.FindActive(name)->GetComponent<engine::Button>()->Click(); }

  // Build runs from the constructor's body, after these members are initialised, so the null
  // defaults below can't overwrite the pointers it stores.
  engine::Engine engine;
  engine::FadingPanel* panel = nullptr;
  game::ButtonShowCanvas* show = nullptr;
  game::ButtonHideCanvas* hide = nullptr;
  engine::GameObject* spinner = nullptr;
};

TEST_F(GenericComponents, ShowAndHideFadeThePanelOverATenthOfASecond) {
  Click("show");
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  engine.StepFrames(6);
  EXPECT_FLOAT_EQ(panel->opacity(), 1);
  Click("hide");
  // Five frames and then one more bracket the end of the fade: the object must stay active through
  // the fifth and be switched off by the sixth.
  engine.StepFrames(5);
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "still fading";
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(panel->opacity(), 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(GenericComponents, ShowingWhileAHideFadesKeepsThePanelShown) {
  Click("show");
  engine.StepFrames(6);
  Click("hide");
  // Halfway through the six-frame hide. The ten frames after the second show run past the moment
  // that hide would have ended, so a leftover hide would switch the panel off and fail the test.
  engine.StepFrames(3);
  Click("show");
  engine.StepFrames(10);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->opacity(), 1);
}

TEST_F(GenericComponents, LoadSceneButtonLoadsInTheBackground) {
  Click("load");
  engine.StepFrames(2);
  EXPECT_EQ(engine.scenes.ActiveBuildIndex(), 3);
  EXPECT_NE(engine.FindAnywhere("otherScene"), nullptr);
}

TEST_F(GenericComponents, LoaderTurnsWhileShownAndStopsWhenHidden) {
  engine::GameObject* loader = engine.FindAnywhere("loader");
  loader->SetActive(true);
  engine.StepSeconds(1.25f);
  EXPECT_NEAR(spinner->transform().localRotation, -180, 1e-3);
  loader->SetActive(false);
  engine.StepSeconds(1);
  EXPECT_NEAR(spinner->transform().localRotation, -180, 1e-3);
  loader->SetActive(true);
  // No step comes between showing and this check, so activation itself must reset the angle.
  EXPECT_FLOAT_EQ(spinner->transform().localRotation, 0) << "each showing starts a fresh turn";
}

}  // namespace
