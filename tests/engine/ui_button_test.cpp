/*
 * Presses and releases a simulated pointer on small UI scenes and checks whether a button clicks,
 * is announced as tapped, or is shielded. The table-driven cases build one standard button, let a
 * row rearrange the scene, step once and then tap. What decides is the topmost thing under the
 * pointer, its visibility and whether it and the panels above it accept input. The remaining tests
 * cover lifetime and copying: buttons or listeners destroyed in the middle of a press, and a
 * copied button that must not act on the original.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

struct ClickCase {
  const char* name;
  // Changes the scene after the 200x100 button "btn" at canvas (0, 0) has been made.
  std::function<void(Engine&, GameObject* canvas, GameObject* button)> arrange;
  // Where the pointer goes up; it always goes down on kOnButton.
  Vec2 releaseAt;  // canvas units
  bool clicked;
};

// The button is centred on the canvas and spans -100 to 100 by -50 to 50, so this point is inside
// it and the next is well above or below it.
const Vec2 kOnButton{20, 10};
const Vec2 kOffButton{0, 300};

class UiButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(UiButtonClick, ClicksOnlyWhenPressAndReleaseHitAUsableButton) {
  const ClickCase& c = GetParam();
  Engine engine;
  GameObject* canvas = CreateCanvas(engine, "Canvas");
  GameObject* btn = Box(canvas, "btn", {200, 100});
  btn->AddComponent<Image>("game/button");
  // The label covers the whole button and lies over it, so the click has to reach the button all
  // the same.
  Box(btn, "label", {200, 100})->AddComponent<Text>("Graj dalej");
  int clicks = 0, announced = 0;
  btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  engine.events.buttonTapped.AddListener([&](Button&) { ++announced; });
  // Runs after the button and its listeners are in place, so a row can disable, move or cover a
  // finished button.
  if (c.arrange) c.arrange(engine, canvas, btn);
  engine.Step();

  Tap(engine, Screen(kOnButton), Screen(c.releaseAt));

  EXPECT_EQ(clicks, c.clicked ? 1 : 0);
  // Compared with the clicks and not with the row's flag, so the two signals are held together in
  // every case.
  EXPECT_EQ(announced, clicks) << "only a tap that clicks is announced";
}

// onClick fires for any click, while buttonTapped stands for a player's tap alone. Click() from
// code leaves it silent, and announcesTap = false silences it for real taps too.
TEST(UiButton, OnlyAPlayersTapIsAnnouncedAndAQuietButtonNever) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine, "Canvas");
  GameObject* btn = Box(canvas, "btn", {200, 100});
  btn->AddComponent<Image>("game/button");
  auto* button = btn->AddComponent<Button>();
  std::vector<Button*> announced;
  engine.events.buttonTapped.AddListener([&](Button& b) { announced.push_back(&b); });
  engine.Step();
  button->Click();
  EXPECT_TRUE(announced.empty()) << "a click from code is no tap";
  Tap(engine, Screen(kOnButton), Screen(kOnButton));
  EXPECT_EQ(announced, std::vector<Button*>{button});
  button->announcesTap = false;
  Tap(engine, Screen(kOnButton), Screen(kOnButton));
  // Still the one entry from the first tap.
  EXPECT_EQ(announced.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiButtonClick,
    ::testing::Values(
        ClickCase{"PressAndRelease", nullptr, kOnButton, true},
        ClickCase{"ReleaseElsewhere", nullptr, kOffButton, false},
        ClickCase{"ReleaseOnOtherPartOfButton", nullptr, {-90, -40}, true},
        ClickCase{
            "NotInteractable",
            [](Engine&, GameObject*, GameObject* b) { b->GetComponent<Button>()->SetInteractable(false); },
            kOnButton, false},
        ClickCase{"Inactive", [](Engine&, GameObject*, GameObject* b) { b->SetActive(false); }, kOnButton,
                  false},
        ClickCase{"ParentInactive",
                  [](Engine&, GameObject* canvas, GameObject* b) {
                    GameObject* group = canvas->AddChild("group");
                    group->SetActive(false);
                    // The button itself remains active. It is out of use only through its parent,
                    // which has to count as well.
                    b->SetParent(group, false);
                  },
                  kOnButton, false},
        ClickCase{"BlockedByPanelOnTop",
                  [](Engine&, GameObject* canvas, GameObject*) {
                    // Added after the button on the same canvas, so it is drawn over it and takes
                    // the press, although it has no button of its own.
                    Box(canvas, "dialog", {720, 1280})->AddComponent<Image>("game/panel");
                  },
                  kOnButton, false},
        ClickCase{"PanelOnTopLetsPointerThrough",
                  [](Engine&, GameObject* canvas, GameObject*) {
                    GameObject* p = Box(canvas, "dialog", {720, 1280});
                    p->AddComponent<Image>("game/panel");
                    // The image still covers the button, but the panel on the same object lets the
                    // pointer pass through to what lies below.
                    p->AddComponent<FadingPanel>()->blocksRaycasts = false;
                  },
                  kOnButton, true},
        ClickCase{"PanelAboveNotInteractable",
                  [](Engine&, GameObject* canvas, GameObject* b) {
                    GameObject* group = canvas->AddChild("group");
                    // The flag sits on the group and not on the button, so it has to apply to
                    // everything beneath the panel.
                    group->AddComponent<FadingPanel>()->SetInteractable(false);
                    b->SetParent(group, false);
                  },
                  kOnButton, false},
        ClickCase{"SeeThroughPanelOnTopStillBlocks",
                  [](Engine&, GameObject* canvas, GameObject*) {
                    GameObject* p = Box(canvas, "blocker", {720, 1280});
                    // Only the image's colour is transparent here; the panel's opacity is still
                    // full, and that is what counts for blocking. Compare the faded-out case
                    // below, where SetOpacity(0) lets the press through.
                    p->AddComponent<Image>()->color.a = 0;
                    p->AddComponent<FadingPanel>();
                  },
                  kOnButton, false},
        // A panel or control takes input only once it can be seen.
        ClickCase{"PanelOnTopFadedOutLetsThrough",
                  [](Engine&, GameObject* canvas, GameObject*) {
                    GameObject* p = Box(canvas, "blocker", {720, 1280});
                    p->AddComponent<Image>();
                    p->AddComponent<FadingPanel>()->SetOpacity(0);
                  },
                  kOnButton, true},
        ClickCase{"PanelOnTopPastHalfwayBlocks",
                  [](Engine&, GameObject* canvas, GameObject*) {
                    GameObject* p = Box(canvas, "blocker", {720, 1280});
                    p->AddComponent<Image>();
                    // Just over the limit of one half. Exactly 0.5 is not enough, as the next case
                    // shows for a button.
                    p->AddComponent<FadingPanel>()->SetOpacity(0.51f);
                  },
                  kOnButton, false},
        ClickCase{"ButtonAtHalfOpacity", [](Engine&, GameObject*, GameObject* b) { b->opacity = 0.5f; },
                  kOnButton, false},
        ClickCase{"ButtonUnderHalfFadedParent",
                  [](Engine&, GameObject*, GameObject* b) {
                    // Opacities multiply down the tree: 0.8 * 0.6 = 0.48. Each value alone would
                    // be over one half, so the check has to use the product.
                    b->opacity = 0.8f;
                    b->parent()->opacity = 0.6f;  // drawn at 0.48
                  },
                  kOnButton, false},
        ClickCase{"ButtonJustPastHalf", [](Engine&, GameObject*, GameObject* b) { b->opacity = 0.55f; },
                  kOnButton, true},
        ClickCase{
            "BackdropCanvasMadeLaterButSortedBelow",
            [](Engine& e, GameObject*, GameObject*) {
              // Sort order beats creation order: this canvas is newer, but at -10 it lies under
              // the button's canvas.
              Box(CreateCanvas(e, "Backdrop", -10), "sky", {720, 1280})->AddComponent<Image>("game/bg00");
            },
            kOnButton, true},
        ClickCase{"OverlayCanvasSortedAbove",
                  [](Engine& e, GameObject*, GameObject*) {
                    Box(CreateCanvas(e, "AdOverlay", 100), "shade", {720, 1280})->AddComponent<Image>();
                  },
                  kOnButton, false},
        ClickCase{
            "ImageOnTopThatIgnoresThePointer",
            [](Engine&, GameObject* canvas, GameObject*) {
              // Turns off one image's part in pointer hits, without needing a panel.
              Box(canvas, "sparkle", {720, 1280})->AddComponent<Image>("game/sparkle")->raycastTarget = false;
            },
            kOnButton, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The press remembers a button that is gone by the time of the release, and that must lead neither
// to a click nor to a use of the dead object.
TEST(UiButton, DestroyedBetweenPressAndReleaseDoesNothing) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  GameObject* btn = Box(canvas, "btn", {200, 100});
  int clicks = 0;
  btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  engine.input.PointerDown(Screen({0, 0}));
  engine.Step();
  engine.Destroy(btn);
  // Lets the destruction take effect while the pointer is still held.
  engine.Step();
  engine.input.PointerUp(Screen({0, 0}));
  engine.Step();
  EXPECT_EQ(clicks, 0);
}

TEST(UiButton, ShrinksWhilePressedAndListenersOfGoneOwnersAreDropped) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  GameObject* btn = Box(canvas, "btn", {200, 100});
  Button* button = btn->AddComponent<Button>();
  GameObject* owner = engine.CreateObject("owner");
  Behaviour* listenerOwner = owner->AddComponent<Behaviour>();
  int clicks = 0;
  // Registered with an owner, so the listener's life is tied to that component and not to the
  // button.
  button->onClick.AddListener(listenerOwner, [&] { ++clicks; });

  engine.input.PointerDown(Screen({0, 0}));
  engine.Step();
  EXPECT_LT(btn->transform().localScale.x, 1.f);
  // The owner goes while the press is under way, so the release is a full click on a live button
  // whose only listener has been dropped.
  engine.Destroy(owner);
  engine.Step();
  engine.input.PointerUp(Screen({0, 0}));
  engine.Step();
  // The press effect is undone exactly, with no remainder that could build up over many presses.
  EXPECT_EQ(btn->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST(UiButton, IsPointerOverUiSeesControlsAndPanelsButNotEmptySpace) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  Box(canvas, "btn", {200, 100})->AddComponent<Button>();
  engine.input.PointerDown(Screen({0, 0}));
  engine.Step();
  EXPECT_TRUE(engine.events.IsPointerOverUI());
  // The release lands 400 units from the centre, far outside the 50 that the button reaches, so
  // the answer has to follow the pointer's new position and not the place of the press.
  engine.input.PointerUp(Screen({0, 400}));
  engine.Step();
  EXPECT_FALSE(engine.events.IsPointerOverUI());
}

}  // namespace

namespace {

// A copied button must point at its own child. If it kept the original's image, disabling the copy
// would dim the original on screen.
TEST(UiButton, ACopyDrivesItsOwnChildImageAndListensAfresh) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  GameObject* cell = Box(canvas, "cell", {200, 200});
  auto* face = Box(cell, "face", {200, 200})->AddComponent<Image>("game/cell");
  auto* button = cell->AddComponent<Button>();
  // The graphic is on a child and not on the button's object, so copying has to find the matching
  // child in the new tree.
  button->SetTargetGraphic(face);
  button->onClick.AddListener([] {});

  GameObject* copy = engine.Instantiate(cell, canvas);
  auto* copied = copy->GetComponent<Button>();
  // Disabling lowers the opacity limit of the target graphic to 0.4, which makes it visible below
  // whose image the copy drives.
  copied->SetInteractable(false);

  EXPECT_EQ(copied->targetGraphic(), copy->Find("face")->GetComponent<Image>());
  EXPECT_EQ(face->opacityLimit(), 1) << "the original's image is not touched";
  EXPECT_FLOAT_EQ(copied->targetGraphic()->opacityLimit(), 0.4f);
  // The listener added to the original stays behind, so whoever makes a copy has to add its own.
  EXPECT_EQ(copied->onClick.listenerCount(), 0);
}

}  // namespace
