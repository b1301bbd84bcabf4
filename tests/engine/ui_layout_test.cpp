/*
 * Checks that a grid places its active children in rows from the top, centres a short last row and
 * sets its own height to fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(UiGridLayout, FillsRowsFromTheTopCentresTheLastRowAndFitsTheHeight) {
  Engine engine;
  GameObject* content = Box(CreateCanvas(engine), "scrollContent", {700, 10});
  content->transform().pivot = {0.5f, 1};
  auto* grid = content->AddComponent<GridLayout>();
  grid->cellSize = {200, 250};
  grid->spacing = {20, 30};
  grid->paddingTop = 10;
  for (int i = 0; i < 5; ++i) Box(content, "item" + std::to_string(i), {50, 50});
  Box(content, "hidden", {50, 50})->SetActive(false);
  grid->Arrange();

  // 700 wide fits three 200-wide cells with 20 between; rows at 10 and 10 + 250 + 30 from the top.
  struct Case {
    int child;
    Vec2 centre;  // in the content's space (its top edge is y = 0)
  };
  // A full row is 3 * 200 + 2 * 20 = 640 wide, so its first centre is -320 + 100 = -220. The last
  // row of two is 420 wide and starts at -210 + 100 = -110; counting the hidden child would make
  // it a full row.
  for (Case c : {Case{0, {-220, -135}}, Case{2, {220, -135}}, Case{3, {-110, -415}}, Case{4, {110, -415}}}) {
    GameObject* o = content->GetChild(c.child);
    Rect r = RectIn(*o, *content);
    EXPECT_NEAR(r.Center().x, c.centre.x, 0.01f) << c.child;
    EXPECT_NEAR(r.Center().y, c.centre.y, 0.01f) << c.child;
    EXPECT_NEAR(r.w, 200, 0.01f);
  }
  EXPECT_NEAR(content->transform().Size().y, 10 + 250 + 30 + 250, 0.01f);
}

}  // namespace
