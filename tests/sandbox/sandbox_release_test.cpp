// Where a released board icon ends: wholly on the board, off the controls, never under the
// shelf's line, so that it can always be picked up again and a tap on it never presses a
// button lying below it.
#include "app/ScreenGeometry.h"
#include "engine/Engine.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

using engine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Screen rectangles are y down: `top` the smaller y.
class Release : public SandboxTest {
 protected:
  Rect On(const std::string& name) { return app::ScreenRectOf(*eng->FindActive(name)); }
  // Everything the icon draws (its picture's glow, its name, its shadow).
  Rect Drawn(engine::GameObject* icon) {
    Rect all = app::ScreenRectOf(*icon->FindDeep("stroke"));
    for (const char* part : {"shadow", "img", "label"}) {
      Rect r = app::ScreenRectOf(*icon->FindDeep(part));
      float right = std::max(all.x + all.w, r.x + r.w), bottom = std::max(all.y + all.h, r.y + r.h);
      all.x = std::min(all.x, r.x), all.y = std::min(all.y, r.y);
      all.w = right - all.x, all.h = bottom - all.y;
    }
    return all;
  }
  float ShelfLineY() { return Screen({0, game::SandboxManager::kShelfLine}).y; }
};

TEST_F(Release, AnIconLetGoAnywhereOffTheShelfRestsOnTheBoardClearOfTheControls) {
  struct Case {
    const char* where;
    engine::Vec2 at;  // screen, or the centre of `over` when it names an object
    const char* over;
  };
  const Case cases[] = {
      {"over the top bar", {360, 40}, nullptr},         {"over the hint button", {}, "btnHint"},
      {"over the ad button", {}, "btnWatchAd"},         {"over the clear button", {}, "btnClear"},
      {"partly off the left edge", {4, 640}, nullptr},  {"partly off the right edge", {716, 560}, nullptr},
      {"just above the shelf line", {360, 0}, nullptr},
  };
  OpenSandbox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    engine::Vec2 at = c.over ? app::ScreenCentreOf(*eng->FindActive(c.over)) : c.at;
    if (std::string(c.where) == "just above the shelf line") at.y = ShelfLineY() - 4;
    engine::GameObject* icon = LiftOut("water", at);
    ASSERT_NE(icon, nullptr);
    Rect drawn = Drawn(icon);
    EXPECT_GE(drawn.x, -0.5f);
    EXPECT_LE(drawn.x + drawn.w, eng->screenWidth() + 0.5f);
    EXPECT_LE(drawn.y + drawn.h, ShelfLineY() + 0.5f) << "drawn partly behind the shelf";
    for (const char* control : {"btnExit", "btnHint", "btnBook", "progressFrame", "btnWatchAd", "btnClear"})
      EXPECT_FALSE(Overlap(drawn, On(control))) << "over " << control;
    // And it can be picked up again where it lies.
    engine::Vec2 from = ScreenOf(icon), to{360, 520};
    Drag(icon, to);
    EXPECT_NEAR(ScreenOf(icon).x, to.x, 1.5f);
    EXPECT_NEAR(ScreenOf(icon).y, to.y, 1.5f);
    (void)from;
    eng->Destroy(icon);
    eng->Step();
  }
}

TEST_F(Release, APressOnAButtonNeverLiftsAnIconAndATapOnAnIconPressesNothing) {
  OpenSandbox([&](game::BootScene&) { SetCoins(100); });
  // An icon let go over the hint button moves off it: a tap on the icon lifts the icon and
  // buys no hint.
  engine::GameObject* icon = LiftOut("fire", app::ScreenCentreOf(*eng->FindActive("btnHint")));
  ASSERT_NE(icon, nullptr);
  Seconds(0.3f);
  engine::Vec2 rest = ScreenOf(icon);
  eng->input.PointerDown(rest);
  eng->Step();
  eng->input.PointerUp(rest);
  eng->Step();
  EXPECT_EQ(StoredCoins(), 100) << "the tap on the icon bought a hint";
  // Something laid under a button some other way is left there: a press on the button is
  // the button's, never a pick-up.
  engine::Vec2 book = app::ScreenCentreOf(*eng->FindActive("btnBook"));
  icon->transform().SetPosition({eng->ScreenToWorld(book).x, eng->ScreenToWorld(book).y, 0});
  eng->Step();
  Drag(icon, {360, 600});
  EXPECT_NEAR(ScreenOf(icon).x, book.x, 1.5f) << "the press on the book lifted an icon";
  EXPECT_NEAR(ScreenOf(icon).y, book.y, 1.5f);
}

}  // namespace
