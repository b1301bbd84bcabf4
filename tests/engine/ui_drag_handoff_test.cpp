/*
 * Checks who receives a drag when a scrolling shelf and the items on it both want it, and that a
 * slider follows even a tiny move. Each Shelf test presses an item and moves the finger; the
 * item's ClaimsDrag answer gives the drag either to the item, which logs begin, drag and end, or
 * to the ScrollView, which moves the content. What happened is read back from the items' logs, the
 * content's x and the shared tap count. Pointer events that a test sends by hand are each followed
 * by a Step before anything is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

// A shelf item that is lifted out by a mostly vertical drag and lets a sideways one scroll
// its shelf.
class LiftableItem : public Behaviour,
                     public DragClaimHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // Looks only at the event and keeps no state, so a finger that turns later stays with its first
  // owner only because the input side does not let the answer change.
  bool ClaimsDrag(const PointerEvent& e) override { return e.MostlyVertical(); }
  void OnBeginDrag(const PointerEvent& e) override {
    log.push_back("begin");
    // Takes the press point, not the point where the drag was recognised, so the distance covered
    // before recognition is not lost.
    startedAt = e.pressWorld;
  }
  void OnDrag(const PointerEvent& e) override {
    log.push_back("drag");
    lastAt = e.world;
  }
  void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }

  std::vector<std::string> log;
  Vec2 startedAt, lastAt;
};

// A horizontal shelf 720 x 200 at the bottom of the screen over a row of 16 items 150 wide;
// each item is also a button.
class Shelf : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = CreateCanvas(engine);
    GameObject* viewport = Box(canvas, "shelf", {720, 200}, {0, -500});
    scroll = viewport->AddComponent<ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    content = viewport->AddChild("content");
    Transform& t = content->transform();
    // Both x anchors are 0, so the width is exactly 2400 while the height follows the viewport.
    // With the pivot at x 0, ContentX() is 0 when unscrolled and falls as the shelf moves left.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 1};
    t.pivot = {0, 0.5f};
    t.sizeDelta = {16 * 150, 0};
    for (int i = 0; i < 16; ++i) {
      GameObject* item = Box(content, "item" + std::to_string(i), {120, 160});
      item->transform().anchorMin = item->transform().anchorMax = {0, 0.5f};
      // Centres run from 75 to 2325 within the 2400 wide content; items 120 wide leave gaps of 30.
      item->transform().localPosition = {75.f + 150.f * i, 0, 0};
      item->AddComponent<Image>("sandbox/slot");
      // One counter serves all items, so a tap that lands on a wrong item shows up too.
      item->AddComponent<Button>()->onClick.AddListener([this] { ++taps; });
      items.push_back(item->AddComponent<LiftableItem>());
    }
    engine.Step();
  }
  float ContentX() const { return content->transform().localPosition.x; }
  Vec2 ItemScreen(int i) const { return ScreenCentre(items[i]->gameObject()); }

  Engine engine;
  ScrollView* scroll = nullptr;
  GameObject* content = nullptr;
  std::vector<LiftableItem*> items;
  int taps = 0;
};

TEST_F(Shelf, TheFirstDirectionOfAMoveDecidesBetweenLiftingAndScrolling) {
  struct Case {
    const char* name;
    Vec2 move;  // screen pixels (y down)
    bool lifted, scrolled, tapped;
  };
  const Case cases[] = {
      {"up", {0, -200}, true, false, false},
      {"down", {0, 150}, true, false, false},
      {"steep diagonal", {-60, -150}, true, false, false},
      {"sideways", {-300, 0}, false, true, false},
      {"shallow diagonal", {-250, -120}, false, true, false},
      {"within the threshold", {6, -6}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 2400 - 720 = 1680 units are hidden, so 0.5 scrolls by 840 and item 8, centred at 75 + 1200 =
    // 1275, lands at 435 of 720. That leaves 840 to scroll either way, and a move of -300 cannot
    // hit an end.
    scroll->SetHorizontalNormalizedPosition(0.5f);  // item 8 in view: the viewport is masked
    scroll->StopMovement();
    engine.Step();
    // The cases share one shelf, so what the previous case left must go. The other items' logs are
    // not cleared, as they have to stay empty through all cases.
    items[8]->log.clear();
    taps = 0;
    float before = ContentX();
    Vec2 from = ItemScreen(8), to{from.x + c.move.x, from.y + c.move.y};
    Drag(engine, from, to, 6, false);
    scroll->StopMovement();  // no coasting after the release: the shelf shows the drag alone
    engine.input.PointerUp(to);
    engine.Step();
    EXPECT_EQ(taps, c.tapped ? 1 : 0);
    if (c.lifted) {
      // Begin, at least one drag and end; the exact number depends on the steps of the drag.
      ASSERT_GE(items[8]->log.size(), 3u);
      EXPECT_EQ(items[8]->log.front(), "begin");
      EXPECT_EQ(items[8]->log.back(), "end");
      Vec2 end = engine.ScreenToWorld(to);
      EXPECT_NEAR(items[8]->lastAt.x, end.x, 1e-4f) << "the item follows the finger to the release";
      EXPECT_NEAR(items[8]->lastAt.y, end.y, 1e-4f);
      EXPECT_NEAR(items[8]->startedAt.y, engine.ScreenToWorld(from).y, 1e-4f);
    } else {
      EXPECT_TRUE(items[8]->log.empty());
    }
    // The full move is expected, so the part spent on crossing the threshold must not be lost:
    // -300 pixels of finger give -300 units of content.
    if (c.scrolled)
      EXPECT_NEAR(ContentX() - before, c.move.x, 1) << "the shelf moved with the finger";
    else
      EXPECT_FLOAT_EQ(ContentX(), before) << "the shelf stays put";
    for (int i = 0; i < 16; ++i) {
      if (i == 8) continue;
      EXPECT_TRUE(items[i]->log.empty()) << "item " << i;
    }
  }
}

// The second move is 300 sideways and 60 up from the press, which would not count as mostly
// vertical if the claim were asked again.
TEST_F(Shelf, ALiftedItemKeepsTheDragWhenTheFingerTurnsSideways) {
  Vec2 from = ItemScreen(2);
  float before = ContentX();
  engine.input.PointerDown(from);
  engine.Step();
  engine.input.PointerMove({from.x, from.y - 40});
  engine.Step();
  engine.input.PointerMove({from.x - 300, from.y - 60});
  engine.Step();
  engine.input.PointerUp({from.x - 300, from.y - 60});
  engine.Step();
  EXPECT_EQ(items[2]->log, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
  EXPECT_FLOAT_EQ(ContentX(), before);
}

TEST_F(Shelf, AScrollingShelfKeepsTheDragWhenTheFingerTurnsUp) {
  Vec2 from = ItemScreen(2);
  float before = ContentX();
  engine.input.PointerDown(from);
  engine.Step();
  engine.input.PointerMove({from.x - 40, from.y});
  engine.Step();
  engine.input.PointerMove({from.x - 60, from.y - 300});
  engine.Step();
  engine.input.PointerUp({from.x - 60, from.y - 300});
  engine.Step();
  EXPECT_TRUE(items[2]->log.empty());
  EXPECT_LT(ContentX(), before - 50);
}

TEST_F(Shelf, APressOnAnItemStopsTheCoastingShelf) {
  scroll->SetHorizontalNormalizedPosition(0.2f);
  Drag(engine, ItemScreen(3), {ItemScreen(3).x - 200, ItemScreen(3).y}, 4);
  ASSERT_NE(scroll->velocity().x, 0) << "the shelf was flung";
  // The position is read again because the drag and the coasting have moved item 4.
  engine.input.PointerDown(ItemScreen(4));
  engine.Step();
  EXPECT_EQ(scroll->velocity().x, 0);
  float x = ContentX();
  engine.StepFrames(5);
  EXPECT_FLOAT_EQ(ContentX(), x);
  engine.input.PointerUp(ItemScreen(4));
  engine.Step();
  EXPECT_EQ(taps, 1) << "and the press is still a tap";
}

TEST_F(Shelf, AnItemHiddenMidLiftGetsItsEndAndTheShelfStaysPut) {
  Vec2 from = ItemScreen(1);
  float before = ContentX();
  Drag(engine, from, {from.x, from.y - 100}, 3, false);
  items[1]->gameObject()->SetActive(false);
  engine.input.PointerMove({from.x - 200, from.y - 100});
  engine.Step();
  engine.input.PointerUp({from.x - 200, from.y - 100});
  engine.Step();
  // An end in last place shows that the later move brought no further drag, and the count of one
  // shows that the release did not end it twice.
  EXPECT_EQ(items[1]->log.back(), "end");
  EXPECT_EQ(std::count(items[1]->log.begin(), items[1]->log.end(), "end"), 1);
  EXPECT_FLOAT_EQ(ContentX(), before);
}

TEST_F(Shelf, WithoutAClaimingItemTheShelfTakesEveryDrag) {
  // Only the LiftableItem is switched off; the Button on the same object stays, which is why the
  // taps are checked as well.
  items[5]->SetEnabled(false);
  Vec2 from = ItemScreen(5);
  Drag(engine, from, {from.x, from.y - 200}, 4);
  EXPECT_TRUE(items[5]->log.empty());
  EXPECT_EQ(taps, 0) << "the shelf took the drag, so the tap is off";
}

TEST(UiSliderPointer, FollowsEvenAMoveShorterThanTheDragThreshold) {
  Engine engine;
  GameObject* bar = Box(CreateCanvas(engine), "slider", {400, 40});
  auto* slider = bar->AddComponent<Slider>();
  engine.Step();
  Drag(engine, Screen({-100, 0}), Screen({-92, 0}), 1, false);
  // On a bar 400 wide and centred, x -92 is 108 from the left end, and 108 / 400 = 0.27. The press
  // alone would give 0.25, so the 8 pixel move has to count, and it is checked while the finger is
  // still down.
  EXPECT_NEAR(slider->value(), 0.27f, 1e-5f);
  engine.input.PointerUp(Screen({-92, 0}));
  engine.Step();
}

}  // namespace
