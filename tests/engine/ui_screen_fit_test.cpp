// The canvas and the layouts hung from it follow the screen's shape: 720 units across a
// portrait screen, safe edges kept clear, backgrounds covering everything, and a new size
// re-lays what is already built.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenFollower.h"

using namespace engine;

namespace {

// A rectangle in screen pixels (y down), as a player sees it.
Rect OnScreen(const GameObject& o) {
  return MapRect(o.engine().WorldToScreen() * o.transform().LocalToWorld(), o.transform().LocalRect());
}

TEST(CanvasShape, IsSevenHundredTwentyAcrossAndAsTallAsTheAspectGives) {
  struct Case {
    int w, h;
    Vec2 canvas;
  };
  for (Case c : {Case{720, 1280, {720, 1280}}, Case{1080, 2400, {720, 1600}}, Case{1440, 3360, {720, 1680}},
                 Case{360, 800, {720, 1600}}, Case{1536, 2048, {720, 960}},
                 // Wider than 3:4: the height stays and the canvas gains room at the sides.
                 Case{2048, 1536, {1280, 960}}, Case{1920, 1080, {1706.67f, 960}}}) {
    Vec2 size = CanvasSizeFor(c.w, c.h);
    EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.w << "x" << c.h;
    Engine engine({c.w, c.h});
    GameObject* canvas = CreateCanvas(engine);
    Rect r = OnScreen(*canvas);
    EXPECT_NEAR(r.x, 0, 0.5f);
    EXPECT_NEAR(r.y, 0, 0.5f);
    EXPECT_NEAR(r.w, c.w, 0.5f) << "the canvas covers the screen";
    EXPECT_NEAR(r.h, c.h, 0.5f);
  }
}

TEST(CanvasShape, TheSafeRectangleLeavesTheUnsafeEdgesAndKeepsToTheCanvasWidth) {
  Engine tall({1080, 2400});  // 1.5 px per unit
  tall.SetSafeInsets({105, 0, 75, 0});
  Rect safe = tall.SafeCanvasRect();
  EXPECT_NEAR(safe.x, -360, 0.01f);
  EXPECT_NEAR(safe.w, 720, 0.01f);
  EXPECT_NEAR(safe.y, -800 + 50, 0.01f);
  EXPECT_NEAR(safe.h, 1600 - 70 - 50, 0.01f);

  // A landscape screen with a notch at the left: the layout keeps 720 units in the middle
  // of what is left.
  Engine wide({2048, 1536});  // 1.6 px per unit, 1280 x 960 units
  wide.SetSafeInsets({0, 0, 0, 160});
  safe = wide.SafeCanvasRect();
  EXPECT_NEAR(safe.w, 720, 0.01f);
  EXPECT_NEAR(safe.Center().x, 50, 0.01f);
  EXPECT_NEAR(safe.h, 960, 0.01f);
}

TEST(ScreenFollowers, ANewScreenSizeOrNewSafeEdgesReLayWhatIsBuilt) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  GameObject* background = canvas->AddChild("background");
  background->transform().SetSize({1080, 1920});
  background->AddComponent<CoverParent>()->size = {1080, 1920};
  GameObject* safe = canvas->AddChild("safe");
  safe->AddComponent<SafeArea>();
  // A bar 60 units high hanging from the top edge of the safe screen.
  GameObject* bar = safe->AddChild("bar");
  bar->transform().anchorMin = bar->transform().anchorMax = {0.5f, 1};
  bar->transform().SetSize({720, 60});
  bar->transform().localPosition = {0, -30, 0};
  GameObject* band = safe->AddChild("band");
  band->transform().anchorMin = band->transform().anchorMax = {0.5f, 1};
  band->transform().SetSize({720, 60});
  band->transform().localPosition = {0, -30, 0};
  band->AddComponent<ReachScreenEdge>()->top = true;
  band->AddComponent<ReachScreenSides>();
  // A shade stretched over the safe screen and past its sides.
  GameObject* shade = safe->AddChild("shade");
  shade->transform().StretchToParent();
  shade->transform().sizeDelta = {400, 0};
  shade->AddComponent<ReachScreenSides>();
  engine.Step();
  EXPECT_NEAR(OnScreen(*bar).y, 0, 0.5f);

  struct Case {
    int w, h;
    Insets insets;  // screen pixels
  };
  for (Case c : {Case{1080, 2400, {}}, Case{1080, 2400, {120, 0, 60, 0}}, Case{1536, 2048, {48, 0, 0, 0}},
                 Case{2048, 1536, {}}, Case{1920, 1080, {0, 0, 0, 160}}, Case{2560, 1080, {}},
                 Case{720, 1280, {}}}) {
    engine.SetScreenSize(c.w, c.h);
    engine.SetSafeInsets(c.insets);
    engine.Step();
    const float ppu = engine.PixelsPerCanvasUnit();
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " top " + std::to_string(c.insets.top);
    Rect b = OnScreen(*bar);
    EXPECT_NEAR(b.y, c.insets.top, 0.5f) << what << ": the bar hangs from the safe top edge";
    EXPECT_NEAR(b.h, 60 * ppu, 0.5f) << what;
    Rect reach = OnScreen(*band);
    EXPECT_NEAR(reach.y, 0, 0.5f) << what << ": the band reaches over the notch";
    EXPECT_NEAR(reach.y + reach.h, c.insets.top + 60 * ppu, 0.5f) << what;
    EXPECT_LE(reach.x, 0.5f) << what << ": the band reaches both sides";
    EXPECT_GE(reach.x + reach.w, c.w - 0.5f) << what;
    Rect shaded = OnScreen(*shade);
    EXPECT_LE(shaded.x, 0.5f) << what << ": the shade reaches both sides";
    EXPECT_GE(shaded.x + shaded.w, c.w - 0.5f) << what;
    Rect back = OnScreen(*background);
    EXPECT_LE(back.x, 0.5f) << what;
    EXPECT_LE(back.y, 0.5f) << what;
    EXPECT_GE(back.x + back.w, c.w - 0.5f) << what << ": the background covers the screen";
    EXPECT_GE(back.y + back.h, c.h - 0.5f) << what;
    EXPECT_NEAR(back.w / back.h, 1080.f / 1920, 0.001f) << what << ": without stretching";
  }
}

}  // namespace
