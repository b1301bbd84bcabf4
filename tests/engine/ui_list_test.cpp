#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/ui/RectLayout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

int bindings = 0;

// What a game's row view does: show the index it is given.
struct RowView : Behaviour, RecyclingListItem {
  void onUpdateItem(int index) override {
    ++bindings;
    gameObject()->GetComponentInChildren<Text>()->text = "row " + std::to_string(index);
  }
};

struct ListCase {
  const char* name;
  bool vertical;
};

class UiRecyclingList : public ::testing::TestWithParam<ListCase> {
 protected:
  // A 400x400 window; rows (or columns) 100 long: four fit, five views are kept.
  void SetUp() override {
    bindings = 0;
    vertical = GetParam().vertical;
    GameObject* window = Box(CreateCanvas(engine), "shelf", {400, 400});
    scroll = window->AddComponent<ScrollView>();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    content = window->AddChild("content");
    content->transform().anchorMin = {0, 0};
    content->transform().anchorMax = {1, 1};
    GameObject* row = Box(content, "row", vertical ? Vec2{400, 100} : Vec2{100, 400});
    row->AddComponent<RowView>();
    Box(row, "title", {100, 40})->AddComponent<Text>();
    list = window->AddComponent<RecyclingList>();
    list->vertical = vertical;
    list->itemLength = 100;
    list->SetItemTemplate(row);
    list->SetCount(100);
    engine.Step();
  }

  // Every shown view carries the text of the index it sits at, and every index the window
  // shows has a view.
  void ExpectBoundTo(int first, int last) {
    std::set<int> shown;
    for (GameObject* view : list->views()) {
      if (!view->activeSelf()) continue;
      Rect r = RectIn(*view, *scroll->gameObject());
      float lead = vertical ? 200 - (r.y + r.h) : r.x + 200;  // from the window's top/left
      int index = static_cast<int>(std::lround((lead + Scrolled()) / 100));
      EXPECT_EQ(view->GetComponentInChildren<Text>()->text, "row " + std::to_string(index));
      shown.insert(index);
    }
    for (int i = first; i <= last; ++i) EXPECT_TRUE(shown.count(i)) << "index " << i << " has no view";
  }
  float Scrolled() const {
    Vec3 p = content->transform().localPosition;
    return vertical ? p.y : -p.x;
  }

  Engine engine;
  bool vertical = true;
  ScrollView* scroll = nullptr;
  GameObject* content = nullptr;
  RecyclingList* list = nullptr;
};

TEST_P(UiRecyclingList, BindsTheVisibleIndicesWithABoundedNumberOfViews) {
  EXPECT_EQ(list->views().size(), 5u);
  ExpectBoundTo(0, 3);
  EXPECT_FALSE(list->itemTemplate()->activeSelf()) << "the template itself is never shown";

  // Half way: 9600 of 10000 hidden, 4800 scrolled, items 48..51 in the window.
  if (vertical)
    scroll->SetVerticalNormalizedPosition(0.5f);
  else
    scroll->SetHorizontalNormalizedPosition(0.5f);
  engine.Step();
  ExpectBoundTo(48, 51);
  ASSERT_NE(list->ViewFor(48), nullptr);

  // Fling towards the end and let it coast; the same five views serve all the way.
  Vec2 from = Screen({0, 0});
  Vec2 to = vertical ? Screen({0, 150}) : Screen({-150, 0});
  for (int i = 0; i < 6; ++i) Drag(engine, from, to, 3);
  engine.StepSeconds(3);
  EXPECT_EQ(list->views().size(), 5u);
  EXPECT_EQ(content->childCount(), 6) << "five views and the hidden template";
  int first = static_cast<int>(Scrolled() / 100);
  ExpectBoundTo(first, std::min(99, first + 3));
  EXPECT_GT(first, 52);

  // Only views whose index changed were bound again, not all five every frame.
  int before = bindings;
  engine.StepFrames(5);
  EXPECT_EQ(bindings, before);
}

TEST_P(UiRecyclingList, SetCountRebindsAndHidesSpareViews) {
  list->SetCount(3);
  int active = 0;
  for (GameObject* v : list->views()) active += v->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  ExpectBoundTo(0, 2);

  int before = bindings;
  list->Refresh();
  EXPECT_EQ(bindings, before + 3) << "a refresh rebinds every shown view";

  list->SetCount(0);
  for (GameObject* v : list->views()) EXPECT_FALSE(v->activeSelf());
}

TEST_P(UiRecyclingList, APositionForAnItemCentresItAsFarAsTheEndsAllow) {
  // 100 items of 100 in a 400 window: 9600 hidden.
  struct Case {
    int index;
    float offset;  // scrolled from the leading edge
  } cases[] = {{0, 0}, {1, 0}, {50, 4850}, {99, 9600}};
  for (const Case& c : cases) {
    float p = list->NormalizedPositionFor(c.index);
    if (vertical)
      scroll->SetVerticalNormalizedPosition(p);
    else
      scroll->SetHorizontalNormalizedPosition(p);
    engine.Step();
    EXPECT_NEAR(Scrolled(), c.offset, 0.5f) << "item " << c.index;
    EXPECT_NE(list->ViewFor(c.index), nullptr) << "item " << c.index;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UiRecyclingList,
                         ::testing::Values(ListCase{"Vertical", true}, ListCase{"Horizontal", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
