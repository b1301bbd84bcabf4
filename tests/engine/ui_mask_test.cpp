/*
 * Checks that a mask limits both what is painted and what a pointer can hit. The painting tests
 * render a small scene into a recording painter and compare the clip rectangle kept with a draw
 * call, in screen pixels; the input tests send taps through the engine or ask the raycast
 * directly. Both fixtures lay out their scene so that canvas (x, y) is screen (360 + x, 640 - y).
 * The second fixture adds no mask itself and relies on the scroll view to mask its viewport.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RecordingPainter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

// Allows a hundredth of a pixel and goes on after a mismatch, so one run reports all the sides
// that differ.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// A 200x200 window centred on the screen (screen x 260..460, y 540..740) holding a picture
// that pokes out of it to the right, and a picture beside the window outside it.
class UiMask : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = CreateCanvas(engine);
    window = Box(canvas, "window", {200, 200});
    mask = window->AddComponent<Mask>();
    window->AddComponent<Image>("game/panel");
    // Spans screen x 430..530, so only its left 30 pixels lie inside the window, which ends at
    // 460.
    Box(window, "inner", {100, 100}, {120, 0})->AddComponent<Image>("icons/water");
    Box(canvas, "beside", {100, 100}, {0, 300})->AddComponent<Image>("icons/fire");
  }

  Engine engine;
  GameObject* canvas = nullptr;
  GameObject* window = nullptr;
  Mask* mask = nullptr;
  RecordingPainter painter;
};

TEST_F(UiMask, ClipsItsObjectAndSubtreeButNothingBeside) {
  engine.Render(painter);
  ASSERT_EQ(painter.calls.size(), 3u);
  const Rect clip{260, 540, 200, 200};
  // The window's own panel is drawn under the clip as well, not just its children.
  for (const char* what : {"game/panel", "icons/water"}) {
    const DrawCall* call = painter.Find(what);
    ASSERT_TRUE(call && call->clip) << what;
    ExpectRect(*call->clip, clip, what);
    EXPECT_TRUE(call->Shows()) << what;
  }
  EXPECT_FALSE(painter.Find("icons/fire")->clip) << "a sibling after the window is not clipped";
  EXPECT_EQ(painter.clipDepth(), 0) << "every clip pushed is popped";
}

TEST_F(UiMask, ACopiedWindowClipsToItsOwnRectangle) {
  GameObject* copy = engine.Instantiate(window, canvas);
  copy->transform().localPosition = {0, -300, 0};  // screen y 840..1040
  engine.Render(painter);
  std::vector<Rect> clips;
  for (const DrawCall& call : painter.calls)
    if (call.what == "icons/water" && call.clip) clips.push_back(*call.clip);
  ASSERT_EQ(clips.size(), 2u) << "the copy's picture is clipped too";
  // The copy comes after the original among the canvas's children and is drawn later, which makes
  // its clip the second one.
  ExpectRect(clips[1], {260, 840, 200, 200}, "the copy's window");
  EXPECT_EQ(painter.clipDepth(), 0);
}

TEST_F(UiMask, NestedMasksIntersectAndADisabledOneClipsNothing) {
  // An inner window 100x300 at (70, 0): screen x 380..480, y 490..790, cut to the outer one.
  GameObject* inner = Box(window, "innerWindow", {100, 300}, {70, 0});
  inner->AddComponent<Mask>();
  Box(inner, "deep", {50, 50})->AddComponent<Image>("icons/page");
  // Entirely outside the inner window (though inside the outer one).
  Box(inner, "away", {50, 50}, {-100, 0})->AddComponent<Image>("icons/stone");
  engine.Render(painter);
  const DrawCall* deep = painter.Find("icons/page");
  ASSERT_TRUE(deep && deep->clip);
  // The left edge is the larger of 260 and 380, the right edge the smaller of 460 and 480, hence
  // 80 across. The inner window is taller at both ends, so the outer one alone sets the height.
  ExpectRect(*deep->clip, {380, 540, 80, 200}, "the two windows' common part");
  // This picture spans screen x 305..355, left of the inner window's edge at 380. It is still
  // recorded, but nothing of it can be seen.
  EXPECT_FALSE(painter.Find("icons/stone")->Shows());
  const DrawCall* water = painter.Find("icons/water");
  ExpectRect(*water->clip, {260, 540, 200, 200}, "the outer clip is back after the inner one");
  EXPECT_EQ(painter.clipDepth(), 0);

  // Drops the first render's calls, so the lookups below can only find those of the second.
  painter.Clear();
  mask->SetEnabled(false);
  engine.Render(painter);
  EXPECT_FALSE(painter.Find("icons/water")->clip);
  EXPECT_TRUE(painter.Find("icons/page")->clip) << "the inner mask still clips";
}

TEST_F(UiMask, ATurnedMaskClipsToItsScreenBoundingBox) {
  window->transform().localRotation = 45;  // a diamond 283 px across
  engine.Render(painter);
  const DrawCall* water = painter.Find("icons/water");
  ASSERT_TRUE(water && water->clip);
  // Half the diagonal is 141.42, so the box runs from 218.58 to 501.42 across. The edges round to
  // 219 and 501, which gives 282 and not the 283 of the diagonal itself.
  ExpectRect(*water->clip, {219, 499, 282, 282}, "rounded to whole pixels");
}

// A usable button whose tap counts.
Button* AddButton(GameObject* parent, const std::string& name, Vec2 size, Vec2 at, int& clicks) {
  GameObject* o = Box(parent, name, size, at);
  o->AddComponent<Image>("ui/btn_blue");
  Button* b = o->AddComponent<Button>();
  // The listener holds a reference to the counter, so the counter has to outlive the last tap the
  // button can get.
  b->onClick.AddListener([&clicks] { ++clicks; });
  return b;
}

TEST_F(UiMask, ATapOutsideTheMaskMissesTheMaskedButton) {
  // The button is 200 wide from x 20 to 220 in the window's space (screen 380..580); the
  // window shows it up to screen x 460. Below the window lies a wide backing button.
  int masked = 0, backing = 0;
  // Placed behind the window, so it gets only the taps that nothing in the window takes.
  AddButton(canvas, "backing", {720, 400}, {0, 0}, backing)->gameObject()->SetAsFirstSibling();
  AddButton(window, "masked", {200, 100}, {120, 0}, masked);
  engine.Step();

  struct Case {
    const char* where;
    Vec2 canvas;  // tap point
    int masked, backing;
  };
  // The first tap sits exactly on the window's right edge (screen x 460), which still counts as
  // inside. The last one lands on the window's own panel picture, which takes it, so the backing
  // button underneath gets nothing either.
  const Case cases[] = {
      {"inside both", {100, 0}, 1, 0},
      {"on the button, right of the window", {150, 0}, 0, 1},
      {"on the button, just outside the window edge", {102, 0}, 0, 1},
      {"inside the window, not on the button", {-50, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    masked = backing = 0;
    Tap(engine, Screen(c.canvas), Screen(c.canvas));
    EXPECT_EQ(masked, c.masked) << c.where;
    EXPECT_EQ(backing, c.backing) << c.where;
  }
}

TEST_F(UiMask, AMaskOnAnAncestorHidesTheWholeSubtreeFromTheHitTest) {
  int clicks = 0;
  // The row has neither a mask nor a picture, so the button can only be hidden by the mask two
  // levels above it.
  GameObject* row = Box(window, "row", {400, 100});
  AddButton(row, "deepButton", {100, 100}, {150, 0}, clicks);  // screen x 460..560: beyond
  engine.Step();
  Vec2 world = engine.ScreenToWorld(Screen({150, 0}));
  // The point is at screen x 510, where the window's water picture (430..530) lies too, so a null
  // result means that both are masked.
  EXPECT_EQ(RaycastTop(engine, world), nullptr);
  mask->SetEnabled(false);
  ASSERT_NE(RaycastTop(engine, world), nullptr);
  EXPECT_EQ(RaycastTop(engine, world)->name, "deepButton") << "a disabled mask lets the point in";
}

// A 400x200 scroll view window (screen y 540..740) over a list 1000 high.
class UiMaskedScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = CreateCanvas(engine);
    view = Box(canvas, "list", {400, 200});
    scroll = view->AddComponent<ScrollView>();
    // Clamping without inertia keeps the content exactly where a test puts it, so each tap meets a
    // known row.
    scroll->movementType = ScrollView::Movement::Clamped;
    scroll->inertia = false;
    // No line hands this object to the scroll view, which has to find its content as the
    // viewport's child.
    content = view->AddChild("content");
    Transform& t = content->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, 1000};
    content->AddComponent<Image>("game/panel");
    // Row i centred 50 + 100 i below the content's top edge.
    for (int i = 0; i < 10; ++i) {
      GameObject* row = Box(content, "row" + std::to_string(i), {380, 90}, {0, -50.f - 100 * i});
      Transform& rt = row->transform();
      // The offset counts from the anchor, so a row must hang from the content's top centre. Rows
      // are 90 high and 100 apart, which leaves a gap of 10.
      rt.anchorMin = rt.anchorMax = {0.5f, 1};
      row->AddComponent<Image>("ui/btn_blue");
      row->AddComponent<Button>()->onClick.AddListener([this, i] { tapped = i; });
    }
  }

  Engine engine;
  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollView* scroll = nullptr;
  int tapped = -1;
};

TEST_F(UiMaskedScroll, TheViewportGetsAMaskAndHiddenRowsTakeNoTaps) {
  engine.Step();
  ASSERT_NE(view->GetComponent<Mask>(), nullptr) << "the viewport is masked from the first frame";
  // Row 3 lies at canvas y -250, below the window (which ends at y -100).
  Tap(engine, Screen({0, -250}), Screen({0, -250}));
  EXPECT_EQ(tapped, -1) << "a row scrolled out of the window takes no tap";
  // The window's top is at canvas y 100, so this point is 50 below it, the centre of row 0.
  Tap(engine, Screen({0, 50}), Screen({0, 50}));
  EXPECT_EQ(tapped, 0);

  RecordingPainter painter;
  engine.Render(painter);
  // Hidden rows are recorded too: the content's picture and ten rows already make 11 calls.
  // Shows() tells which can be seen; row 1 ends 195 below the top and row 2 starts at 205, past
  // the 200 in view.
  EXPECT_TRUE(painter.calls.size() > 10u);
  int shown = 0;
  for (const DrawCall& call : painter.calls)
    if (call.what == "ui/btn_blue" && call.Shows()) ++shown;
  EXPECT_EQ(shown, 2) << "rows 0 and 1 are in the window";

  scroll->SetVerticalNormalizedPosition(0);  // the bottom: rows 8 and 9 show
  // The content now lies 800 higher, so a tap 150 below the window's top meets depth 950, the
  // centre of row 9.
  Tap(engine, Screen({0, -50}), Screen({0, -50}));
  EXPECT_EQ(tapped, 9);
}

TEST_F(UiMaskedScroll, ASeparateViewportIsMaskedAndABuildersDisabledMaskStaysOff) {
  GameObject* canvas = engine.FindAnywhere("Canvas");
  GameObject* other = Box(canvas, "other", {300, 300});
  GameObject* window = Box(other, "window", {200, 200});
  Box(window, "stuff", {200, 600});
  auto* s = other->AddComponent<ScrollView>();
  s->SetViewport(window);
  EXPECT_NE(window->GetComponent<Mask>(), nullptr) << "masked as soon as it is set";

  GameObject* open = Box(canvas, "open", {300, 300});
  Box(open, "stuff", {200, 600});
  // Added before the scroll view, which therefore meets a mask already there and must neither add
  // a second nor switch this one on.
  open->AddComponent<Mask>()->SetEnabled(false);  // this one wants its content to show
  open->AddComponent<ScrollView>();
  engine.Step();
  EXPECT_EQ(other->GetComponent<Mask>(), nullptr) << "only the viewport is masked";
  int masks = 0;
  // GetComponent gives one mask even if there are two, so the whole component list is counted.
  for (auto& c : open->components()) masks += dynamic_cast<Mask*>(c.get()) != nullptr;
  EXPECT_EQ(masks, 1);
  EXPECT_FALSE(open->GetComponent<Mask>()->enabled());
}

}  // namespace
