/*
 * Checks that one scene controller at a time is reachable through Instance(), that a duplicate
 * gives way, and that taps are passed to the live one. Each test makes its own Engine, but
 * Instance() and the tearDowns counter are reached without it. Tests that count therefore reset
 * the counter first, and controllers that registered are destroyed and stepped away before their
 * test ends.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/SceneController.h"

namespace {

int tearDowns = 0;  // outlives the controllers it counts

struct Controller : game::SceneController<Controller> {
  // Read once in Awake, so it has to be set while the object is still inactive.
  bool needsBoot = false;
  int taps = 0;
  void Awake() override {
    // Both calls tell whether this object became the controller; on false Awake must go no
    // further.
    if (needsBoot ? !RegisterNeedingBoot("test") : !Register()) return;
  }
  void TearDown() override { ++tearDowns; }
};

struct TapForwarder : engine::Behaviour {
  engine::Ref<engine::Button> btn;
  void Start() override {
    // The handler receives the controller as an argument instead of capturing one, so it doesn't
    // hold on to a controller that may be destroyed before the tap.
    game::OnTapController<Controller>(this, btn, [](Controller& c) { ++c.taps; });
  }
};

TEST(SceneController, OneLiveControllerASecondDestroysItselfAndTheFirstTearsDownOnce) {
  tearDowns = 0;
  engine::Engine engine;
  auto* first = engine.CreateObject("first")->AddComponent<Controller>();
  engine::GameObject* secondObject = engine.CreateObject("second");
  auto* second = secondObject->AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), first);
  EXPECT_TRUE(secondObject->IsDestroyPending());
  engine.Step();
  EXPECT_EQ(Controller::Instance(), first);
  EXPECT_EQ(engine.FindAnywhere("second"), nullptr);
  EXPECT_EQ(tearDowns, 0) << "the duplicate never was the controller";
  (void)second;

  // Destroy only marks the object; the next step removes it and runs TearDown.
  engine.Destroy(first->gameObject());
  engine.Step();
  EXPECT_EQ(Controller::Instance(), nullptr);
  EXPECT_EQ(tearDowns, 1);
  auto* third = engine.CreateObject("third")->AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), third) << "the next scene's controller takes over";
  // Leaves no registered controller behind for the test that follows.
  engine.Destroy(third->gameObject());
  engine.Step();
}

TEST(SceneController, AControllerNeedingTheBootStaysOutWithoutIt) {
  tearDowns = 0;
  engine::Engine engine;
  engine::GameObject* object = engine.CreateObject("needy");
  // On an active object Awake runs inside AddComponent, which would register before needsBoot
  // could be set.
  object->SetActive(false);
  auto* needy = object->AddComponent<Controller>();
  needy->needsBoot = true;
  object->SetActive(true);  // wakes without a boot scene
  EXPECT_EQ(Controller::Instance(), nullptr);
  engine.Destroy(object);
  engine.Step();
  EXPECT_EQ(tearDowns, 0) << "never registered, nothing to tear down";
}

TEST(SceneController, AWiredTapReachesTheLiveControllerAndNothingWithoutOne) {
  engine::Engine engine;
  auto* controller = engine.CreateObject("controller")->AddComponent<Controller>();
  engine::GameObject* control = engine.CreateObject("control");
  auto* button = control->AddComponent<engine::Button>();
  control->AddComponent<TapForwarder>();  // finds the button on its own object
  // Start connects the tap, so a click before this step would reach nothing.
  engine.Step();
  button->Click();
  EXPECT_EQ(controller->taps, 1);
  engine.Destroy(controller->gameObject());
  engine.Step();
  button->Click();  // the scene's controller is gone: the tap does nothing
  EXPECT_EQ(Controller::Instance(), nullptr);
}

}  // namespace
