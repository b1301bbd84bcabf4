/*
 * Draws small scenes through the engine and SdlPainter onto an offscreen 720x1280 screen and
 * checks the pixels that come out. SetUp writes a content folder with a font and tiny pictures
 * whose colours tell which part landed where, then builds engine, screen and painter. A test adds
 * objects to the canvas, calls Draw and reads back through At, Lit or the counting helpers; it may
 * change an object and draw again, as the tree stays between frames. Text is judged by bounds,
 * colours and pixel counts, not by exact glyph shapes.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// A content folder with the game's font and small pictures drawn here.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : sdl(false) {}

  void SetUp() override {
    // A failed ASSERT in SetUp makes gtest skip the test body, so no scene is drawn on a context
    // that did not start.
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    content = fs::temp_directory_path() /
              ("ta_render_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(content);
    // A parameterised test has a slash in its name, which makes this a nested folder;
    // create_directories adds the levels in between.
    fs::create_directories(content / "font");
    fs::create_directories(content / "test");
    // The machine must have Open Sans at this path; otherwise copy_file throws and the test fails.
    fs::copy_file("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", content / "font/AsapBold.ttf");
    // white: all white; halves: left red, right blue; framed: 2 px red border, blue inside;
    // quadrants: top left red, top right green, bottom half blue.
    SavePicture("white", [](int, int) { return 0xffffffffu; });
    SavePicture("halves", [](int x, int) { return x < 4 ? 0xffff0000u : 0xff0000ffu; });
    SavePicture("quadrants", [](int x, int y) {
      return y >= 4 ? 0xff0000ffu : x < 4 ? 0xffff0000u : 0xff00ff00u;
    });
    SavePicture("framed",
                [](int x, int y) { return x < 2 || y < 2 || x >= 6 || y >= 6 ? 0xffff0000u : 0xff0000ffu; });
    auto white = [](int, int) { return 0xffffffffu; };
    SavePicture("big", white, 400);  // drawn at its own size, so never scaled
    EngineOptions options;
    options.contentDir = content.string();
    engine = std::make_unique<Engine>(options);
    screen = OffscreenScreen::Create(720, 1280);
    ASSERT_TRUE(screen);
    painter = std::make_unique<SdlPainter>(screen->renderer(), engine->resources);
    canvas = CreateCanvas(*engine);
  }

  void TearDown() override {
    // The painter was built on the screen's renderer and the engine's resources, so it goes before
    // either of them.
    painter.reset();
    screen.reset();
    engine.reset();
    fs::remove_all(content);
  }

  template <class F>
  void SavePicture(const std::string& name, F pixel, int size = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch is in bytes and may include padding, so pitch / 4 is the step from row to row in
    // 32-bit pixels.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = pixel(x, y);
    IMG_SavePNG(s, (content / "test" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }

  // An object on the canvas; canvas units are screen pixels on 720x1280, centre (360, 640).
  GameObject* Add(const std::string& name, Vec2 size, Vec2 position = {0, 0}, GameObject* parent = nullptr) {
    // Without a parent the position counts from the canvas centre with y growing upwards: {0, 300}
    // is centred at screen y 340.
    GameObject* o = (parent ? parent : canvas)->AddChild(name);
    o->transform().SetSize(size);
    o->transform().localPosition = {position.x, position.y, 0};
    return o;
  }
  Image* AddImage(const std::string& sprite, Vec2 size, Vec2 position = {0, 0},
                  GameObject* parent = nullptr) {
    auto* image = Add("image", size, position, parent)->AddComponent<Image>();
    image->sprite = sprite;
    return image;
  }
  Text* AddText(const std::string& text, Vec2 size, float fontSize) {
    auto* t = Add("text", size)->AddComponent<Text>(text);
    t->fontSize = fontSize;
    return t;
  }

  void Draw() {
    screen->BeginFrame();
    engine->Render(*painter);
    screen->EndFrame();
  }
  Rgb At(int x, int y) const {
    // The pixel holds red, green and blue in its low 24 bits, red highest; the top byte is
    // ignored.
    uint32_t p = screen->PixelAt(x, y);
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
  }
  bool Lit(int x, int y) const {
    Rgb c = At(x, y);
    // The threshold keeps faint edge pixels from counting: 20 in each channel sums to 60 and is
    // still unlit.
    return c.r + c.g + c.b > 60;
  }
  // Lit pixels inside and outside the box [x0, x1) x [y0, y1).
  std::pair<int, int> LitInside(int x0, int y0, int x1, int y1) const {
    int in = 0, out = 0;
    for (int y = 0; y < screen->height(); ++y)
      for (int x = 0; x < screen->width(); ++x)
        if (Lit(x, y)) (x >= x0 && x < x1 && y >= y0 && y < y1 ? in : out)++;
    return {in, out};
  }
  // Columns/rows holding lit pixels: {minX, minY, maxX, maxY}; minX > maxX when none.
  SDL_Rect LitBounds() const {
    // Starting from an inverted box lets the first lit pixel set all four sides. w and h hold the
    // largest x and y, not a width and a height.
    SDL_Rect b{screen->width(), screen->height(), -1, -1};
    for (int y = 0; y < screen->height(); ++y)
      for (int x = 0; x < screen->width(); ++x)
        if (Lit(x, y)) {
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
  GameObject* canvas = nullptr;
};

// A tolerance of 3 allows for rounding in tinting and blending, where half of 255 may come out as
// 127 or 128.
void ExpectColour(Rgb got, Rgb want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 3) << where;
  EXPECT_NEAR(got.g, want.g, 3) << where;
  EXPECT_NEAR(got.b, want.b, 3) << where;
}

TEST_F(RenderTest, FilledRectangleHasItsColourAndStaysInside) {
  AddImage("", {100, 100})->color = Color::Hex(0x33cc66);
  Draw();
  ExpectColour(At(360, 640), {0x33, 0xcc, 0x66}, "centre");
  // The rectangle spans x 310 to 410 and y 590 to 690, so this point is just inside, while 305 and
  // 695 below are 5 pixels out.
  ExpectColour(At(311, 591), {0x33, 0xcc, 0x66}, "inside corner");
  ExpectColour(At(305, 640), {0, 0, 0}, "left of it");
  ExpectColour(At(360, 695), {0, 0, 0}, "below it");
}

TEST_F(RenderTest, PictureIsTintedAndFadedByTheTreeOpacity) {
  Image* image = AddImage("test/white", {100, 100});
  image->color = Color{1, 0, 0, 1};
  // White tinted red gives 255, 0, 0, and half opacity over the black frame brings that to about
  // 128.
  image->gameObject()->opacity = 0.5f;
  Draw();
  ExpectColour(At(360, 640), {128, 0, 0}, "half red on black");
}

TEST_F(RenderTest, FillAmountKeepsTheLeftPart) {
  AddImage("test/white", {200, 50})->fillAmount = 0.5f;
  Draw();
  // The whole picture would span x 260 to 460; half of it ends at 360, between the probes at 355
  // and 365.
  EXPECT_TRUE(Lit(300, 640));
  EXPECT_TRUE(Lit(355, 640));
  EXPECT_FALSE(Lit(365, 640));
  EXPECT_FALSE(Lit(420, 640));
}

TEST_F(RenderTest, PreserveAspectFitsThePictureInTheRectangle) {
  // The square picture is bound by the shorter side, the height of 100, so it ends at x 410.
  AddImage("test/white", {300, 100})->preserveAspect = true;
  Draw();
  EXPECT_TRUE(Lit(360, 640));
  EXPECT_TRUE(Lit(405, 640));   // a centred 100x100 square
  EXPECT_FALSE(Lit(420, 640));  // not stretched to 300
}

TEST_F(RenderTest, RotationAndMirroringTurnThePicture) {
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
  struct Case {
    const char* what;
    float rotation;
    Vec3 scale;
    Rgb topLeft, topRight, bottomLeft, bottomRight;  // 50 px from the centre each way
  };
  // A positive angle turns counter-clockwise: at 90 the green of the top right moves to the top
  // left, and the red from there to the bottom left.
  const Case cases[] = {
      {"upright", 0, {1, 1, 1}, red, green, blue, blue},
      {"mirrored left-right", 0, {-1, 1, 1}, green, red, blue, blue},
      {"mirrored upside down", 0, {1, -1, 1}, blue, blue, red, green},
      {"turned a quarter counter-clockwise", 90, {1, 1, 1}, green, blue, red, blue},
      {"turned half way", 180, {1, 1, 1}, blue, blue, green, red},
  };
  Image* image = AddImage("test/quadrants", {200, 200});
  for (const Case& c : cases) {
    image->transform().localRotation = c.rotation;
    image->transform().localScale = c.scale;
    Draw();
    ExpectColour(At(310, 590), c.topLeft, c.what);
    ExpectColour(At(410, 590), c.topRight, c.what);
    ExpectColour(At(310, 690), c.bottomLeft, c.what);
    ExpectColour(At(410, 690), c.bottomRight, c.what);
  }
}

TEST_F(RenderTest, RotatedRectangleKeepsItsShape) {
  AddImage("test/white", {200, 40})->transform().localRotation = 90;
  Draw();
  // Turned, the picture spans x 340 to 380 and y 540 to 740. The point at x 440 would be lit
  // without the turn.
  EXPECT_TRUE(Lit(360, 720));
  EXPECT_FALSE(Lit(440, 640));
}

// A masked 200x200 window at the centre (screen x 260..460, y 540..740) over a black frame,
// holding something larger than itself, and a picture beside it drawn after it.
struct ClipCase {
  const char* what;
  const char* sprite;  // "" for a plain fill, "text" for a text
  float rotation;
  float slices;
  // False for text, whose letters leave gaps inside the window even when nothing is wrongly cut
  // off.
  bool solid;  // covers the whole window
};

class RenderClip : public RenderTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(RenderClip, DrawsNothingOutsideTheMask) {
  const ClipCase& c = GetParam();
  GameObject* window = Add("window", {200, 200});
  window->AddComponent<Mask>();
  if (std::string(c.sprite) == "text") {
    auto* text = Add("label", {600, 300}, {0, 0}, window)->AddComponent<Text>("WWWWWW");
    text->fontSize = 250;
    // No wrapping and free overflow make the text run past the window, so the mask has something
    // to cut.
    text->wrap = false;
    text->overflow = TextOverflow::Overflow;
    text->transform().localRotation = c.rotation;
  } else {
    Image* inside = AddImage(c.sprite, {400, 400}, {0, 0}, window);
    inside->SetSlices(c.slices);
    inside->transform().localRotation = c.rotation;
  }
  AddImage("test/big", {100, 100}, {0, 300});  // screen x 310..410, y 290..390
  for (int frame = 1; frame <= 2; ++frame) {   // a repeated scaled picture takes the fast path
    Draw();
    int outside = 0, inside = 0;
    for (int y = 0; y < 1280; ++y)
      for (int x = 0; x < 720; ++x) {
        // The picture beside the window is lit on purpose and stays out of both counts.
        bool beside = x >= 310 && x < 410 && y >= 290 && y < 390;
        if (beside || !Lit(x, y)) continue;
        (x >= 260 && x < 460 && y >= 540 && y < 740 ? inside : outside)++;
      }
    EXPECT_EQ(outside, 0) << c.what << ", frame " << frame;
    // A low bar out of 40000 window pixels: letters reach it too, while an empty window fails.
    EXPECT_GT(inside, 2000) << c.what << ", frame " << frame;
    if (c.solid) {
      // 459 and 739 are the last pixels before the window's ends. A 400x400 square turned by 30
      // degrees still covers the corners: they lie about 141 from the centre, its sides 200.
      for (auto [x, y] : {std::pair{260, 540}, {459, 540}, {260, 739}, {459, 739}})
        EXPECT_TRUE(Lit(x, y)) << c.what << ": window corner " << x << "," << y;
    }
    EXPECT_TRUE(Lit(311, 291) && Lit(409, 389)) << c.what << ": a draw after the window is not clipped";
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPaths, RenderClip,
    ::testing::Values(ClipCase{"picture blitted at its own size", "test/big", 0, 0, true},
                      ClipCase{"picture scaled", "test/white", 0, 0, true},
                      ClipCase{"picture turned through SDL", "test/white", 30, 0, true},
                      ClipCase{"nine-slice", "test/framed", 0, 2, true}, ClipCase{"fill", "", 0, 0, true},
                      ClipCase{"turned fill", "", 30, 0, true}, ClipCase{"text blitted", "text", 0, 0, false},
                      ClipCase{"text turned through SDL", "text", 90, 0, false}),
    [](const ::testing::TestParamInfo<ClipCase>& info) {
      // gtest takes only letters, digits and underscores in these names, so "nine-slice" becomes
      // nineslice. Two descriptions must not shrink to the same name.
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST_F(RenderTest, NestedMasksShowOnlyWhatBothContainOnBothPaths) {
  // Outer 300x300 at the centre (x 210..510, y 490..790); inner 300x300 moved 200 right and
  // 100 down (x 410..710, y 590..890): both hold x 410..510, y 590..790.
  GameObject* outer = Add("outer", {300, 300});
  outer->AddComponent<Mask>();
  GameObject* inner = Add("inner", {300, 300}, {200, -100}, outer);
  inner->AddComponent<Mask>();
  // The offset undoes the inner window's, so the picture sits at the screen centre and is large
  // enough to cover the shared part at either angle.
  Image* picture = AddImage("test/white", {1000, 1000}, {-200, 100}, inner);
  for (float rotation : {0.f, 30.f}) {
    picture->transform().localRotation = rotation;
    // Drawn twice, as a size that repeats may come from a scaled copy, which has to be clipped as
    // well.
    Draw();
    Draw();
    auto [in, out] = LitInside(410, 590, 510, 790);
    EXPECT_EQ(in, 100 * 200) << "turned by " << rotation;
    EXPECT_EQ(out, 0) << "turned by " << rotation;
  }
}

TEST_F(RenderTest, AKeptFrameStartIsNotReusedUnderAnotherClip) {
  // A covering background and a large masked overlay start every frame alike, so the start
  // gets kept and copied; shrinking the mask must show the background again around it.
  AddImage("test/white", {720, 1280})->color = Color{0, 0, 1, 1};
  GameObject* window = Add("window", {600, 1000});
  window->AddComponent<Mask>();
  AddImage("test/white", {700, 1200}, {0, 0}, window)->color = Color{1, 0, 0, 1};
  for (int i = 0; i < 8; ++i) Draw();
  // The large window spans x 60 to 660 and y 140 to 1140, the smaller one x 110 to 610 and y 190
  // to 1090, so 70, 150 lies in the first only.
  ExpectColour(At(70, 150), {255, 0, 0}, "inside the large window");
  window->transform().SetSize({500, 900});  // still large enough to be kept
  // Each frame is checked, since a stale start could show right after the change or only once
  // frames repeat again.
  for (int i = 0; i < 8; ++i) {
    Draw();
    ExpectColour(At(70, 150), {0, 0, 255}, "between the two windows");
    ExpectColour(At(360, 640), {255, 0, 0}, "inside the smaller window");
  }
  window->transform().SetSize({600, 1000});
  Draw();
  ExpectColour(At(70, 150), {255, 0, 0}, "the large window again");
}

TEST_F(RenderTest, ShearedPictureCoversItsParallelogram) {
  GameObject* stretched = Add("stretched", {0, 0});
  // A parent stretched in x alone over a child turned by 45 degrees gives a shear, which a size
  // and an angle cannot describe.
  stretched->transform().localScale = {2, 1, 1};
  AddImage("test/white", {100, 100}, {0, 0}, stretched)->transform().localRotation = 45;
  Draw();
  auto [in, out] = LitInside(0, 0, 720, 1280);
  // The stretch doubles the 10000 pixels to 20000; 600 allows for the slanted edges.
  EXPECT_NEAR(in, 2 * 100 * 100, 600);  // area = determinant x size
}

TEST_F(RenderTest, NineSliceKeepsTheBorderThin) {
  Image* image = AddImage("test/framed", {200, 100});
  image->SetSlices(2);
  Draw();
  // The rectangle spans x 260..460; a stretched picture would have a 50 px red border.
  ExpectColour(At(261, 640), {255, 0, 0}, "left border");
  ExpectColour(At(280, 640), {0, 0, 255}, "inside");
  ExpectColour(At(458, 640), {255, 0, 0}, "right border");
  image->SetSlices(0);
  Draw();
  // x 280 lies 20 from the left edge: past the thin border, but within a stretched one.
  ExpectColour(At(280, 640), {255, 0, 0}, "stretched border");
}

TEST_F(RenderTest, RepeatedSizeIsDrawnFromAScaledCopyThatLooksTheSame) {
  Image* image = AddImage("test/halves", {200, 40});
  Draw();
  EXPECT_EQ(painter->textures().ScaledCount(), 0u);  // once may be a frame of an animation
  Draw();
  EXPECT_EQ(painter->textures().ScaledCount(), 1u);
  ExpectColour(At(300, 640), {255, 0, 0}, "left");
  ExpectColour(At(420, 640), {0, 0, 255}, "right");
  EXPECT_FALSE(Lit(355, 615));  // still 40 high
  image->gameObject()->opacity = 0.5f;
  Draw();
  ExpectColour(At(300, 640), {128, 0, 0}, "faded copy");
}

// An animation's sizes come and go: none of them takes a copy (which would only push out
// the copies drawn every frame), yet each frame shows the picture at its size; a size held
// from one frame to the next gets its copy.
TEST_F(RenderTest, SizesOfAnAnimationAreDrawnAtTheirSizeWithoutCopies) {
  Image* image = AddImage("test/halves", {200, 40});
  // Sizes come round again but never twice in a row: 200 returns three frames later and still gets
  // no copy.
  const int widths[] = {200, 208, 216, 200, 208, 216};
  for (int w : widths) {
    image->gameObject()->transform().SetSize({static_cast<float>(w), 40});
    painter->textures().BeginFrame();
    Draw();
    EXPECT_EQ(painter->textures().ScaledCount(), 0u) << w;
    // The probes sit 3 pixels inside either end and 2 beyond the right one; at 208 wide the
    // picture spans x 256 to 464.
    ExpectColour(At(360 - w / 2 + 3, 640), {255, 0, 0}, "left");
    ExpectColour(At(360 + w / 2 - 3, 640), {0, 0, 255}, "right");
    EXPECT_FALSE(Lit(360 + w / 2 + 2, 640)) << w;
  }
  painter->textures().BeginFrame();
  Draw();
  EXPECT_EQ(painter->textures().ScaledCount(), 1u);
}

TEST_F(RenderTest, MissingPictureDrawsNothingAndIsLoggedOnce) {
  std::vector<std::string> lines;
  SetLogSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
  AddImage("test/nothing", {100, 100});
  Draw();
  Draw();
  // The sink refers to the local vector and must not outlive it, so it is removed before the
  // ASSERT, which may leave the test early.
  SetLogSink(nullptr);
  EXPECT_FALSE(Lit(360, 640));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("test/nothing"), std::string::npos);
}

TEST_F(RenderTest, ImageSizeComesFromThePicture) {
  EXPECT_EQ(engine->resources.ImageSize("test/white"), (Vec2{8, 8}));
}

TEST_F(RenderTest, PolishTextDrawsItsLetters) {
  Text* text = AddText("Zażółć gęślą jaźń", {600, 100}, 40);
  Draw();
  auto [in, out] = LitInside(60, 590, 660, 690);
  EXPECT_GT(in, 500);
  EXPECT_EQ(out, 0);
  // The accented letters are glyphs of their own, not the plain ones or missing boxes.
  text->text = "ą";
  Draw();
  SDL_Rect accented = LitBounds();
  text->text = "a";
  Draw();
  SDL_Rect plain = LitBounds();
  EXPECT_GT(accented.h, plain.h);  // the ogonek hangs below the baseline
}

TEST_F(RenderTest, TextHasItsColourAndFadesWithTheTree) {
  Text* text = AddText("MMMM", {600, 200}, 120);
  text->color = Color::Hex(0x80c040);
  // Edge pixels are blended with the black behind them, so the pixel with the most green is taken
  // as the full text colour.
  auto brightest = [&] {
    Rgb best{0, 0, 0};
    for (int y = 540; y < 740; ++y)
      for (int x = 60; x < 660; ++x)
        if (Rgb c = At(x, y); c.g > best.g) best = c;
    return best;
  };
  Draw();
  ExpectColour(brightest(), {0x80, 0xc0, 0x40}, "solid");
  text->gameObject()->opacity = 0.5f;
  Draw();
  ExpectColour(brightest(), {0x40, 0x60, 0x20}, "half faded");
}

TEST_F(RenderTest, ShrinkToFitKeepsLongTextInsideItsRectangle) {
  Text* text = AddText("Wspaniałe rzemiosło kowala", {200, 60}, 80);
  text->wrap = false;
  text->overflow = TextOverflow::Overflow;
  Draw();
  auto [in1, out1] = LitInside(260, 610, 460, 670);
  // Shows first that the text is too long for its rectangle; otherwise the check after shrinking
  // would prove nothing.
  EXPECT_GT(out1, 0);
  text->overflow = TextOverflow::ShrinkToFit;
  Draw();
  auto [in2, out2] = LitInside(259, 609, 461, 671);
  EXPECT_GT(in2, 100);
  EXPECT_EQ(out2, 0);
}

TEST_F(RenderTest, WrappingBreaksLinesAtTheRectangleWidth) {
  Text* text = AddText("one two three four five six seven eight", {300, 400}, 40);
  text->overflow = TextOverflow::Overflow;
  Draw();
  SDL_Rect b = LitBounds();
  // The rectangle spans x 210 to 510; wrapped lines have to stay between the two.
  EXPECT_GE(b.x, 210);
  EXPECT_LE(b.w, 510);
  EXPECT_GT(b.h - b.y, 100);  // several lines
}

TEST_F(RenderTest, AlignmentPlacesTheBlock) {
  Text* text = AddText("Ab", {600, 100}, 40);
  text->hAlign = HAlign::Left;
  Draw();
  // The rectangle runs from x 60 to 660; the limits of 75 and 640 leave room for the space beside
  // a glyph.
  EXPECT_LT(LitBounds().x, 75);
  text->hAlign = HAlign::Right;
  Draw();
  EXPECT_GT(LitBounds().w, 640);
  text->vAlign = VAlign::Top;
  Draw();
  EXPECT_LT(LitBounds().y, 605);
}

TEST_F(RenderTest, OutlineDrawsADarkRimAroundLightText) {
  AddImage("", {700, 200})->color = Color::Hex(0xffffff);
  Text* text = AddText("Kowal", {600, 100}, 60);
  text->color = Color::Hex(0xffffff);
  // The scanned area lies within the white fill, x 10 to 710 and y 540 to 740, so the black frame
  // around it is not counted.
  auto darkPixels = [&] {
    int dark = 0;
    for (int y = 560; y < 720; ++y)
      for (int x = 20; x < 700; ++x)
        if (At(x, y).r < 128) ++dark;
    return dark;
  };
  Draw();
  EXPECT_EQ(darkPixels(), 0);
  text->outlineWidth = 3;
  text->outlineColor = Color::Black();
  Draw();
  EXPECT_GT(darkPixels(), 300);
}

TEST_F(RenderTest, MeasureTextGrowsWithSize) {
  TextStyle style;
  style.size = 40;
  Vec2 small = painter->MeasureText("Zażółć", style);
  style.size = 80;
  Vec2 large = painter->MeasureText("Zażółć", style);
  EXPECT_GT(small.x, 40);
  // Twice the font size should double both sides; 0.15 allows for rounding and hinting.
  EXPECT_NEAR(large.x / small.x, 2, 0.15);
  EXPECT_NEAR(large.y / small.y, 2, 0.15);
  style.font = "font/none";
  EXPECT_EQ(painter->MeasureText("x", style), (Vec2{0, 0}));
}

TEST_F(RenderTest, TextCacheEvictsTheLeastRecentlyUsed) {
  std::string font = (content / "font/AsapBold.ttf").string();
  auto request = [&](const std::string& s) {
    TextRequest r;
    r.text = s;
    r.fontFile = font;
    r.boxWidth = 400;
    r.boxHeight = 100;
    return r;
  };
  TextCache roomy(screen->renderer());
  for (const char* s : {"a", "b", "c", "a"}) EXPECT_NE(roomy.Get(request(s)), nullptr);
  EXPECT_EQ(roomy.EntryCount(), 3u);
  // With a limit of 1 a new text pushes out the one before, yet the text just asked for is still
  // returned and kept.
  TextCache tight(screen->renderer(), 1);
  for (const char* s : {"a", "b", "c"}) EXPECT_NE(tight.Get(request(s)), nullptr);
  EXPECT_EQ(tight.EntryCount(), 1u);
  EXPECT_EQ(tight.Get(request("")), nullptr);
}

TEST_F(RenderTest, ScreenshotHoldsTheFrame) {
  AddImage("", {100, 100})->color = Color::Hex(0x1188ff);
  Draw();
  std::string file = (content / "shot.png").string();
  ASSERT_TRUE(screen->SavePng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // A loaded PNG may come in another pixel format, so it is converted before its pixels are read
  // as ARGB.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, 720);
  EXPECT_EQ(argb->h, 1280);
  // Row 640, column 360 is the middle of the square; the pitch in bytes over 4 counts pixels.
  uint32_t p = static_cast<uint32_t*>(argb->pixels)[640 * argb->pitch / 4 + 360];
  EXPECT_EQ(p & 0xffffff, 0x1188ffu);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

}  // namespace
}  // namespace engine::render
