/*
 * Drives a vertical scroll view, and at the end a slider, with simulated fingers and checks where
 * the content comes to lie. The fixture puts content 2000 high behind a window 400 high, so 1600
 * units are hidden. The content's y is 0 with the top shown and grows to 1600 at the bottom, while
 * the normalized position runs the other way, from 1 to 0. A released drag goes on coasting, so
 * tests that need a fixed position stop the movement first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

// A 720x400 map window centred on the screen over content 2000 high that starts at the top.
class UiScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = CreateCanvas(engine);
    GameObject* viewport = Box(canvas, "map", {720, 400});
    scroll = viewport->AddComponent<ScrollView>();
    content = viewport->AddChild("content");
    Transform& t = content->transform();
    // Anchors and pivot sit on the top edge, so y reads 0 while the top is shown. With the anchors
    // spread from 0 to 1 across, a sizeDelta x of 0 makes the content as wide as the window.
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, 2000};
    content->AddComponent<Image>("game/map");
    engine.Step();
  }
  float ContentY() const { return content->transform().localPosition.y; }

  Engine engine;
  ScrollView* scroll = nullptr;
  GameObject* content = nullptr;
};

TEST_F(UiScroll, FollowsTheDragThenCoastsAndSlowsDown) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // The finger goes up 300 units in ten moves of 30, and the content follows it upwards.
  Drag(engine, Screen({0, -100}), Screen({0, 200}), 10);
  float released = ContentY();
  EXPECT_GT(released, 299.f) << "the content moved with the finger, then a frame of coasting";
  EXPECT_GT(scroll->velocity().y, 0);

  std::vector<float> steps;
  float last = released;
  for (int i = 0; i < 20; ++i) {
    engine.Step();
    steps.push_back(ContentY() - last);
    last = ContentY();
  }
  EXPECT_GT(steps.front(), 0) << "it keeps moving the way it was flung";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << "frame " << i;

  engine.StepSeconds(10);
  // An exact comparison: the velocity has to become 0 and not merely small, or the content would
  // creep on.
  EXPECT_EQ(scroll->velocity().y, 0) << "it comes to rest";
  float rest = ContentY();
  engine.Step();
  EXPECT_EQ(ContentY(), rest);
  EXPECT_LE(rest, 1600.f) << "within the content";
}

TEST_F(UiScroll, StopMovementEndsTheCoasting) {
  Drag(engine, Screen({0, -100}), Screen({0, 100}), 5);
  // The release left the content coasting, so a change of position in the ten frames below would
  // mean that the stop had failed.
  scroll->StopMovement();
  float y = ContentY();
  engine.StepFrames(10);
  EXPECT_EQ(ContentY(), y);
}

TEST_F(UiScroll, ElasticEdgeGivesLessThanTheDragAndSpringsBack) {
  // The finger stays down, because a release would let the edge spring back before the pull of 200
  // units is measured.
  Drag(engine, Screen({0, 100}), Screen({0, -100}), 10, false);  // pull the top edge down
  EXPECT_LT(ContentY(), 0);
  EXPECT_GT(ContentY(), -200) << "a pulled edge moves less than the finger";
  engine.input.PointerUp(Screen({0, -100}));
  engine.StepSeconds(2);
  EXPECT_NEAR(ContentY(), 0, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(UiScroll, ClampedEdgeDoesNotMovePastTheBounds) {
  scroll->movementType = ScrollView::Movement::Clamped;
  // The release is included, so neither the drag nor coasting after it may carry the content past
  // its top.
  Drag(engine, Screen({0, 100}), Screen({0, -100}), 10);
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(UiScroll, NormalizedPositionRoundTripsAndPlacesTheContent) {
  struct Case {
    float normalized, contentY;
  };
  // 1600 units of content are hidden; 1 = top, 0 = bottom.
  for (Case c : {Case{1, 0}, Case{0.75f, 400}, Case{0.5f, 800}, Case{0, 1600}}) {
    // The offset is (1 - normalized) * 1600, so 0.75 gives 400.
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    engine.StepFrames(3);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << "in bounds, it stays put";
  }
}

TEST_F(UiScroll, ReportsItsPositionWhileDragged) {
  std::vector<Vec2> reported;
  scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
  Drag(engine, Screen({0, -100}), Screen({0, 60}), 4);
  // Ends the coasting, so the last report matches where the content lies now and no further ones
  // arrive.
  scroll->StopMovement();
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 1 - ContentY() / 1600, 1e-5f);
  size_t count = reported.size();
  engine.StepFrames(3);
  EXPECT_EQ(reported.size(), count) << "no report while nothing moves";
}

TEST_F(UiScroll, DisabledScrollViewIgnoresDrags) {
  scroll->SetEnabled(false);
  Drag(engine, Screen({0, -100}), Screen({0, 200}), 10);
  EXPECT_EQ(ContentY(), 0);
}

TEST_F(UiScroll, DisablingMidDragEndsTheDrag) {
  Drag(engine, Screen({0, -100}), Screen({0, 0}), 5, false);
  float y = ContentY();
  scroll->SetEnabled(false);
  engine.input.PointerMove(Screen({0, 200}));
  engine.StepFrames(3);
  // Switched on again while the finger is still down and 200 units further up. The old drag must
  // not resume and pull the content after it.
  scroll->SetEnabled(true);
  engine.input.PointerUp(Screen({0, 200}));
  engine.StepFrames(3);
  EXPECT_EQ(ContentY(), y);
}

TEST_F(UiScroll, ADragStartingOnAPinScrollsInsteadOfTapping) {
  GameObject* pin = Box(content, "7", {100, 100});
  pin->transform().anchorMin = pin->transform().anchorMax = {0.5f, 1};
  pin->transform().localPosition = {0, -200, 0};  // in the middle of the window
  int taps = 0;
  pin->AddComponent<Button>()->onClick.AddListener([&] { ++taps; });
  engine.Step();
  // Measured once with the top shown, so each case has to scroll back there before it presses.
  Vec2 at = ScreenCentre(pin);

  struct Case {
    float moveBy;
    bool tapped;
  };
  for (Case c : {Case{4, true}, Case{80, false}}) {
    taps = 0;
    scroll->SetVerticalNormalizedPosition(1);
    scroll->StopMovement();
    // A smaller screen y is higher up. In the 80 pixel case the pin travels with the finger, so
    // the release is still over the button and only the scrolling keeps it from counting as a tap.
    Vec2 end = {at.x, at.y - c.moveBy};
    Drag(engine, at, end, 4);
    scroll->StopMovement();
    EXPECT_EQ(taps, c.tapped ? 1 : 0) << "moved " << c.moveBy;
    if (!c.tapped) {
      EXPECT_GT(ContentY(), 70.f) << "the map scrolled with the finger";
    }
  }
}

TEST_F(UiScroll, ScrollToChildCentresItWithinTheContentsEdges) {
  struct Case {
    const char* name;
    float pinY;      // below the content's top
    float contentY;  // where the content ends up (0 = top shown, 1600 = bottom shown)
  };
  // Centring asks for pinY - 200, half the window's height, held within 0..1600. So 300 gives 100,
  // while 100 would give -100 and stops at 0, and 1950 would give 1750 and stops at 1600.
  const Case cases[] = {
      {"middle", 1000, 800},
      {"just below the window's middle", 300, 100},
      {"near the top", 100, 0},
      {"near the bottom", 1950, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at y 1120, which is none of the expected results, so each case has to move the
    // content.
    scroll->SetVerticalNormalizedPosition(0.3f);
    GameObject* group = Box(content, "group", {100, 100});
    group->transform().anchorMin = group->transform().anchorMax = {0.5f, 1};
    // Half of the depth comes from the group and half from the pin inside it, so the pin's place
    // has to be worked out through both.
    group->transform().localPosition = {0, -c.pinY / 2, 0};
    GameObject* pin = Box(group, "pin", {80, 80}, {0, -c.pinY / 2});  // a pin inside a group
    scroll->SetVelocity({0, 900});

    scroll->ScrollToChild(pin);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f);
    EXPECT_EQ(scroll->velocity().y, 0) << "no coasting on from before";
    // The pin can reach the middle only where the content's edges did not hold the scroll back.
    if (c.contentY > 0 && c.contentY < 1600) {
      EXPECT_NEAR(ScreenCentre(pin).y, 640, 0.01f) << "in the middle of the window";
    }
    engine.StepFrames(5);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << "it stays there";
    engine.Destroy(group);
    engine.Step();
  }
}

TEST_F(UiScroll, ScrollToChildMovesAlongEveryScrollingAxisOnly) {
  content->transform().anchorMin = content->transform().anchorMax = {0, 1};
  content->transform().pivot = {0, 1};
  content->transform().sizeDelta = {2000, 2000};
  content->transform().localPosition = {0, 0, 0};  // its top left corner shown
  // Centring this pin takes 1200 - 200 = 1000 up and 1500 - 360 = 1140 to the left. Both fit into
  // what is hidden, 1600 and 1280.
  GameObject* pin = Box(content, "pin", {80, 80}, {1500, -1200});
  pin->transform().anchorMin = pin->transform().anchorMax = {0, 1};

  scroll->ScrollToChild(pin);
  EXPECT_NEAR(content->transform().localPosition.x, 0, 0.01f) << "horizontal scrolling is off";
  EXPECT_NEAR(ContentY(), 1000, 0.01f);

  scroll->horizontal = true;
  scroll->ScrollToChild(pin);
  EXPECT_NEAR(ScreenCentre(pin).x, 360, 0.01f);
  EXPECT_NEAR(ScreenCentre(pin).y, 640, 0.01f);
}

TEST_F(UiScroll, ScrollToChildLeavesShortContentAtRestAndRefusesStrangers) {
  std::vector<std::string> errors;
  SetLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // A sibling of the content and not inside it, so scrolling cannot move it.
  GameObject* stranger = Box(content->parent(), "stranger", {50, 50}, {0, -150});
  // Half way, at y 800, so staying put can be told from a jump to either edge.
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->ScrollToChild(stranger);
  EXPECT_NEAR(ContentY(), 800, 0.01f) << "nothing moved";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("stranger"), std::string::npos) << errors[0];

  // Centring the pin would ask for 250 - 200 = 50, but nothing is hidden now, so 0 is the only
  // position left.
  content->transform().sizeDelta = {0, 300};  // shorter than the 400 high window
  GameObject* pin = Box(content, "pin", {50, 50}, {0, -250});
  pin->transform().anchorMin = pin->transform().anchorMax = {0.5f, 1};
  scroll->ScrollToChild(pin);
  EXPECT_NEAR(ContentY(), 0, 0.01f) << "a short list rests at its top";
  SetLogSink(nullptr);
}

TEST(UiSlider, FollowsTheFingerAndMovesItsFill) {
  Engine engine;
  GameObject* bar = Box(CreateCanvas(engine), "slider", {400, 40});
  auto* slider = bar->AddComponent<Slider>();
  // Never passed to the slider, yet its width follows the value: 0.75 of 400 is 300.
  GameObject* fill = bar->AddChild("Fill");
  fill->AddComponent<Image>("game/bar_fill");
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  engine.Step();

  Drag(engine, Screen({-100, 0}), Screen({100, 0}), 2);  // 0.25 -> 0.75
  ASSERT_FALSE(values.empty());
  // The press alone sets a value: x -100 is 100 units along a bar that starts at -200 and is 400
  // wide.
  EXPECT_NEAR(values.front(), 0.25f, 1e-5f);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
  EXPECT_NEAR(fill->transform().Size().x, 300, 0.01f);

  slider->SetValue(3);
  EXPECT_EQ(slider->value(), 1) << "clamped";
  // Counted after the clamp to 1, so only the repeated 1 could add an event.
  size_t count = values.size();
  slider->SetValue(1);
  EXPECT_EQ(values.size(), count) << "no event without a change";

  slider->interactable = false;
  // If the slider still took input, this drag would bring it down to 0.25 and below.
  Drag(engine, Screen({-100, 0}), Screen({-150, 0}), 2);
  EXPECT_EQ(slider->value(), 1);
}

}  // namespace
