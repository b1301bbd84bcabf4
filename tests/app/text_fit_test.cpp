// Measuring wrapped text and fitting it to its box, with the game's real font on the
// offscreen renderer: what counts is where the pixels land.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

const char* const kGreeting = "Cześć!\nZaraz pokażę Ci jak tworzyć elementy!";

// Light text on a black 720x1280 screen: one canvas unit is one pixel, canvas (0, 0) is
// screen (360, 640).
class TextFitTest : public ::testing::Test {
 protected:
  TextFitTest() : sdl(false) {}

  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    // Per process too: other checkouts may run the same suite at the same time.
    content = fs::temp_directory_path() / ("ta_text_fit_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(content);
    fs::create_directories(content / "font");
    fs::copy_file("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", content / "font/AsapBold.ttf");
    EngineOptions options;
    options.contentDir = content.string();
    engine = std::make_unique<Engine>(options);
    screen = OffscreenScreen::Create(720, 1280);
    ASSERT_TRUE(screen);
    painter = std::make_unique<SdlPainter>(screen->renderer(), engine->resources);
    text = CreateCanvas(*engine)->AddChild("text")->AddComponent<Text>();
  }

  void TearDown() override {
    painter.reset();
    screen.reset();
    engine.reset();
    fs::remove_all(content);
  }

  void Place(Vec2 size) { text->transform().SetSize(size); }

  // Bounds of the lit pixels (outline included) in screen pixels: {left, top, right, bottom},
  // inclusive; left > right when nothing is lit. Rows further than 200 pixels from the box
  // are not searched.
  SDL_Rect DrawAndFindInk() {
    screen->BeginFrame();
    engine->Render(*painter);
    screen->EndFrame();
    SDL_Rect b{screen->width(), screen->height(), -1, -1};
    int reach = static_cast<int>(text->transform().Size().y / 2) + 200;
    for (int y = std::max(0, 640 - reach); y < std::min(screen->height(), 640 + reach); ++y)
      for (int x = 0; x < screen->width(); ++x) {
        uint32_t p = screen->PixelAt(x, y);
        if (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) <= 24) continue;
        b.x = std::min(b.x, x);
        b.y = std::min(b.y, y);
        b.w = std::max(b.w, x);
        b.h = std::max(b.h, y);
      }
    return b;
  }

  SdlContext sdl;
  fs::path content;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<OffscreenScreen> screen;
  std::unique_ptr<SdlPainter> painter;
  Text* text = nullptr;
};

TEST_F(TextFitTest, WrappedHeightGrowsByOneLineSpacingPerLine) {
  for (float spacing : {1.f, 1.5f, 0.8f}) {
    TextStyle style;
    style.size = 40;
    style.lineSpacing = spacing;
    float one = painter->MeasureWrappedText("Kowal", 1000, style).y;
    float two = painter->MeasureWrappedText("Kowal\nkuje", 1000, style).y;
    float three = painter->MeasureWrappedText("Kowal\nkuje\nżelazo", 1000, style).y;
    EXPECT_NEAR(one, painter->MeasureText("Kowal", style).y, 0.01f) << spacing;
    float skip = three - two;
    EXPECT_NEAR(two - one, skip, 1.01f) << spacing;
    style.lineSpacing = 1;
    float plainSkip = painter->MeasureWrappedText("a\nb", 1000, style).y - one;
    EXPECT_NEAR(skip, plainSkip * spacing, 1.01f) << spacing;
  }
}

TEST_F(TextFitTest, WrappingAtTheWidthMeasuresLikeTheLineBreaksItMakes) {
  TextStyle style;
  style.size = 40;
  Vec2 oneLine = painter->MeasureWrappedText("Kowal kuje żelazo", 1000, style);
  Vec2 wrapped = painter->MeasureWrappedText("Kowal kuje żelazo", 160, style);
  Vec2 broken = painter->MeasureWrappedText("Kowal\nkuje\nżelazo", 1000, style);
  EXPECT_EQ(wrapped, broken);
  EXPECT_LE(wrapped.x, 160);
  EXPECT_GT(wrapped.y, 2.5f * oneLine.y);
  style.wrap = false;
  EXPECT_EQ(painter->MeasureWrappedText("Kowal kuje żelazo", 160, style), oneLine);
  // The outline rims the block and takes room from the lines.
  style.wrap = true;
  style.outlineWidth = 3;
  Vec2 outlined = painter->MeasureWrappedText("Kowal kuje żelazo", 1000, style);
  EXPECT_EQ(outlined, (Vec2{oneLine.x + 6, oneLine.y + 6}));
  EXPECT_GT(painter->MeasureWrappedText("Kowal kuje żelazo", oneLine.x + 4, style).y, 2 * oneLine.y);
  EXPECT_EQ(painter->MeasureWrappedText("", 100, style), (Vec2{0, 0}));
}

TEST_F(TextFitTest, ShrunkTextStaysInsideItsBoxInWidthAndHeight) {
  struct Case {
    const char* what;
    Vec2 box;
    float outline, spacing;
    VAlign vAlign;
  };
  const Case cases[] = {
      {"wide and low", {540, 84}, 0, 1, VAlign::Middle},
      {"narrow and tall", {150, 400}, 0, 1, VAlign::Middle},
      {"outlined", {300, 90}, 4, 1, VAlign::Middle},
      {"spaced lines", {400, 120}, 0, 1.5f, VAlign::Middle},
      {"top", {400, 100}, 3, 1.2f, VAlign::Top},
      {"bottom", {400, 100}, 3, 1.2f, VAlign::Bottom},
  };
  text->text = kGreeting;
  text->fontSize = 60;
  text->outlineColor = Color::Hex(0x806040);
  for (const Case& c : cases) {
    Place(c.box);
    text->outlineWidth = c.outline;
    text->lineSpacing = c.spacing;
    text->vAlign = c.vAlign;
    SDL_Rect ink = DrawAndFindInk();
    // The box spans screen x 360 -/+ w/2 and y 640 -/+ h/2; one pixel of rounding allowed.
    EXPECT_GE(ink.x, 360 - c.box.x / 2 - 1) << c.what;
    EXPECT_LE(ink.w, 360 + c.box.x / 2) << c.what;
    EXPECT_GE(ink.y, 640 - c.box.y / 2 - 1) << c.what;
    EXPECT_LE(ink.h, 640 + c.box.y / 2) << c.what;
    // Shrunk to fill the box, not to a speck.
    EXPECT_GT(std::max(ink.w - ink.x, ink.h - ink.y), 0.5f * std::max(c.box.x, c.box.y)) << c.what;
    if (c.vAlign == VAlign::Top) {
      EXPECT_LE(ink.y, 640 - c.box.y / 2 + 12) << c.what;
    } else if (c.vAlign == VAlign::Bottom) {
      EXPECT_GE(ink.h, 640 + c.box.y / 2 - 12) << c.what;
    }
  }
}

TEST_F(TextFitTest, TextInItsPreferredHeightIsNotShrunk) {
  struct Case {
    const char* what;
    const char* content;
    float width, outline, spacing;
  };
  const Case cases[] = {
      {"one line", "Kowal", 400, 0, 1},
      {"wrapped", kGreeting, 400, 0, 1},
      {"outlined and spaced", kGreeting, 300, 3, 1.3f},
  };
  for (const Case& c : cases) {
    text->text = c.content;
    text->fontSize = 40;
    text->outlineWidth = c.outline;
    text->lineSpacing = c.spacing;
    float height = text->PreferredHeight(*painter, c.width);
    Place({c.width, height});
    text->overflow = TextOverflow::Overflow;
    SDL_Rect full = DrawAndFindInk();
    text->overflow = TextOverflow::ShrinkToFit;
    SDL_Rect fitted = DrawAndFindInk();
    EXPECT_EQ(fitted.x, full.x) << c.what;
    EXPECT_EQ(fitted.y, full.y) << c.what;
    EXPECT_EQ(fitted.w, full.w) << c.what;
    EXPECT_EQ(fitted.h, full.h) << c.what;
    // The height is tight: two units less and the text must shrink.
    Place({c.width, height - 2});
    SDL_Rect tighter = DrawAndFindInk();
    EXPECT_LT(tighter.h - tighter.y, full.h - full.y) << c.what;
  }
}

// A floor stops the shrinking: a long name takes a second line at the floor's size instead of
// turning small, and one that cannot fit even so stays at the floor rather than below it.
TEST_F(TextFitTest, ShrinkingStopsAtTheFloorAndWrapsInstead) {
  struct Case {
    Vec2 box;
    float floor;
    float atLeast, atMost;
  };
  const std::string name = "Ciasto na placuszki";
  const Case cases[] = {
      {{160, 66}, 22, 22, 24},  // two lines at 22 or more
      {{160, 30}, 0, 4, 21},    // no floor: one short line shrinks it
      {{160, 30}, 22, 22, 22},  // with one: held at the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box.y) + " high, floor " + std::to_string(c.floor));
    TextStyle style;
    style.size = 24;
    style.minSize = c.floor;
    auto fit = painter->FitText(name, c.box, style);
    EXPECT_GE(fit.size, c.atLeast);
    EXPECT_LE(fit.size, c.atMost);
    if (c.box.y > 60) {
      EXPECT_LE(fit.extent.y, c.box.y);
      EXPECT_LE(fit.extent.x, c.box.x);
    }
  }
}

}  // namespace
}  // namespace engine::render
