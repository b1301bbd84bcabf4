/*
 * Checks what the UI hands to a painter: the rectangle, opacity, tint and order of the draw calls,
 * and the size an Image takes from its picture. Most tests build a small canvas, render it once
 * into a RecordingPainter and look the calls up by position or by sprite or text name. Two tables
 * of cases cover the layout and the disabled tint. No Step is run before rendering, so Render
 * alone has to deliver laid out and tinted results.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecordingPainter.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

struct RectCase {
  const char* name;
  bool text;  // a Text instead of an Image
  // The position is the offset of the pivot from the anchor point, with y up. The size is
  // sizeDelta added to the span between the anchors, so a negative delta on a stretched axis
  // leaves a margin.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect screen;  // expected, in screen pixels (top-left corner, size)
};

class UiDrawRect : public ::testing::TestWithParam<RectCase> {};

// The parent is a 400x300 panel centred on the 720x1280 screen: x 160..560, y 490..790.
TEST_P(UiDrawRect, DrawsAtTheLaidOutRectangle) {
  const RectCase& c = GetParam();
  Engine engine;
  GameObject* panel = Box(CreateCanvas(engine), "panel", {400, 300});
  GameObject* o = panel->AddChild("item");
  Transform& t = o->transform();
  t.anchorMin = c.anchorMin;
  t.anchorMax = c.anchorMax;
  t.pivot = c.pivot;
  t.sizeDelta = c.sizeDelta;
  t.localPosition = {c.position.x, c.position.y, 0};
  if (c.text)
    o->AddComponent<Text>("Żółw");
  else
    o->AddComponent<Image>("icons/water");

  RecordingPainter painter;
  engine.Render(painter);

  // An assertion, because calls[0] is read next. The count of one also shows that the bare panel
  // draws nothing.
  ASSERT_EQ(painter.calls.size(), 1u);
  const Rect& r = painter.calls[0].screen;
  EXPECT_NEAR(r.x, c.screen.x, 0.01f);
  EXPECT_NEAR(r.y, c.screen.y, 0.01f);
  EXPECT_NEAR(r.w, c.screen.w, 0.01f);
  EXPECT_NEAR(r.h, c.screen.h, 0.01f);
}

// TopLeftCorner starts at the panel's corner 160, 490 and moves 10 right and, as y points up, 20
// down to 170, 510. StretchedWithMargin is 400 - 20 by 300 - 20, centred, hence 380 x 280 at 170,
// 500. PivotOffCentre puts its lower left corner on the centre 360, 640, so its top is at 540.
// GoogleTest needs the case names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiDrawRect,
    ::testing::Values(
        RectCase{
            "Centred", false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {310, 615, 100, 50}},
        RectCase{"CentredText",
                 true,
                 {.5f, .5f},
                 {.5f, .5f},
                 {.5f, .5f},
                 {100, 50},
                 {30, 20},
                 {340, 595, 100, 50}},
        RectCase{"TopLeftCorner", false, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {170, 510, 100, 50}},
        RectCase{"BottomRightCorner", true, {1, 0}, {1, 0}, {1, 0}, {50, 50}, {0, 0}, {510, 740, 50, 50}},
        RectCase{"StretchedWithMargin",
                 false,
                 {0, 0},
                 {1, 1},
                 {.5f, .5f},
                 {-20, -20},
                 {0, 0},
                 {170, 500, 380, 280}},
        RectCase{
            "TopBarStretchedAcross", true, {0, 1}, {1, 1}, {.5f, 1}, {0, 60}, {0, 0}, {160, 490, 400, 60}},
        RectCase{"PivotOffCentre",
                 false,
                 {.5f, .5f},
                 {.5f, .5f},
                 {0, 0},
                 {100, 100},
                 {0, 0},
                 {360, 540, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiDraw, OpacityMultipliesDownThroughFadingPanels) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine);
  GameObject* outer = Box(canvas, "outer", {400, 400});
  outer->AddComponent<FadingPanel>()->SetOpacity(0.5f);
  GameObject* inner = Box(outer, "inner", {200, 200});
  inner->AddComponent<FadingPanel>()->SetOpacity(0.4f);
  // The icon lies under both panels and gets 0.5 * 0.4 = 0.2; the caption lies under the outer one
  // only and keeps 0.5.
  Box(inner, "icon", {100, 100})->AddComponent<Image>("icons/fire");
  Box(outer, "caption", {100, 40})->AddComponent<Text>("Ogień");

  RecordingPainter painter;
  engine.Render(painter);
  ASSERT_NE(painter.Find("icons/fire"), nullptr);
  EXPECT_FLOAT_EQ(painter.Find("icons/fire")->opacity, 0.2f);
  EXPECT_FLOAT_EQ(painter.Find("Ogień")->opacity, 0.5f);

  outer->GetComponent<FadingPanel>()->SetOpacity(0);
  // Drops the calls of the first frame, so that an empty list speaks for the second one alone.
  painter.Clear();
  engine.Render(painter);
  EXPECT_TRUE(painter.calls.empty()) << "a faded-out panel draws nothing below it";
}

struct TintCase {
  const char* name;
  float imageAlpha;  // the game's own tint of the button image
  bool buttonUsable;
  bool panelInteractable;
  float disabledOpacity;
  // With the button or its panel locked, this is the lower of imageAlpha and disabledOpacity, not
  // their product: 0.4 and 0.4 give 0.4, not 0.16. Otherwise it is imageAlpha.
  float drawnAlpha;
};

class UiDisabledTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(UiDisabledTint, CapsTheTargetImageOpacity) {
  const TintCase& c = GetParam();
  Engine engine;
  GameObject* group = Box(CreateCanvas(engine), "group", {720, 1280});
  auto* panel = group->AddComponent<FadingPanel>();
  GameObject* btn = Box(group, "btnHint", {120, 120});
  auto* image = btn->AddComponent<Image>("game/btn_hint");
  image->color = {1, 1, 1, c.imageAlpha};
  auto* button = btn->AddComponent<Button>();
  button->disabledOpacity = c.disabledOpacity;
  button->SetInteractable(c.buttonUsable);
  // Locked after the button was set up, and the button's own flag stays as it was; the drawn tint
  // must still take the panel into account.
  panel->SetInteractable(c.panelInteractable);

  RecordingPainter painter;
  engine.Render(painter);
  ASSERT_NE(painter.Find("game/btn_hint"), nullptr);
  EXPECT_FLOAT_EQ(painter.Find("game/btn_hint")->color.a, c.drawnAlpha);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiDisabledTint,
                         ::testing::Values(TintCase{"Usable", 1, true, true, 0.4f, 1},
                                           TintCase{"Disabled", 1, false, true, 0.4f, 0.4f},
                                           TintCase{"DisabledAndTintedByTheGame", 0.4f, false, true, 0.4f,
                                                    0.4f},
                                           TintCase{"DisabledToThirty", 1, false, true, 0.3f, 0.3f},
                                           TintCase{"UnderLockedPanel", 1, true, false, 0.4f, 0.4f},
                                           TintCase{"ReEnabled", 1, true, true, 0.4f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiDraw, CanvasSortingOrderDrawsOverlaysLast) {
  Engine engine;
  // Created first on purpose: only the sorting order of 50 can move it behind the scene and the
  // sprite in the list of calls.
  Box(CreateCanvas(engine, "AdOverlay", 50), "ad", {720, 1280})->AddComponent<Image>("ads/shade");
  Box(CreateCanvas(engine, "Scene"), "bg", {720, 1280})->AddComponent<Image>("game/bg00");
  GameObject* world = engine.CreateObject("LoaderBar");
  // With the pivot at x 0 the bar's left edge sits on the world origin, which is x 360 on the
  // screen; a centred pivot would put it about 18 pixels further left.
  world->AddComponent<SpriteRenderer>("game/bar", Vec2{0.28f, 0.28f})->pivot = {0, 0.5f};

  RecordingPainter painter;
  engine.Render(painter);
  ASSERT_EQ(painter.calls.size(), 3u);
  EXPECT_EQ(painter.calls[0].what, "game/bg00");
  EXPECT_EQ(painter.calls[1].what, "game/bar");
  EXPECT_EQ(painter.calls[2].what, "ads/shade");
  // 0.28 world units from the left edge of the bar at the origin: 128 px per unit on 1280.
  EXPECT_NEAR(painter.calls[1].screen.x, 360, 0.01f);
  EXPECT_NEAR(painter.calls[1].screen.w, 0.28f * 128, 0.01f);
}

TEST(UiDraw, NativeSizeComesFromThePictureAndAMissingOneKeepsTheSize) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ta_ui_native_" + std::to_string(::getpid()));
  fs::create_directories(dir / "game");
  // Not a real picture: the reader set below answers 96 x 64 for any path. The missing picture can
  // therefore keep its 40 x 30 only if the reader's answer is not used for a file that isn't
  // there.
  std::ofstream(dir / "game" / "bluecircle.png") << "png";
  Engine engine(EngineOptions{.contentDir = dir.string()});
  engine.resources.SetImageSizeReader([](const std::string&) { return Vec2{96, 64}; });
  GameObject* parent = Box(CreateCanvas(engine), "hints", {300, 300});

  GameObject* marker = Box(parent, "marker", {10, 10});
  marker->AddComponent<Image>("game/bluecircle")->SetNativeSize();
  EXPECT_EQ(marker->transform().Size(), (Vec2{96, 64}));

  GameObject* stretched = parent->AddChild("stretched");
  stretched->transform().StretchToParent();
  // The parent is 300 x 300, so a sizeDelta of 96 x 64 under stretched anchors would come out as
  // 396 x 364; the anchors have to be allowed for.
  stretched->AddComponent<Image>("game/bluecircle")->SetNativeSize();
  EXPECT_EQ(stretched->transform().Size(), (Vec2{96, 64})) << "whatever the anchors";

  GameObject* missing = Box(parent, "missing", {40, 30});
  missing->AddComponent<Image>("game/nothing_here")->SetNativeSize();
  EXPECT_EQ(missing->transform().Size(), (Vec2{40, 30}));
  // The checks above are expectations, not assertions, so a failed one still gets here and the
  // folder is removed.
  fs::remove_all(dir);
}

}  // namespace
