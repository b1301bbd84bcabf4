#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/AlphaRuns.h"
#include "engine/render/Backdrop.h"
#include "engine/render/SoftBlit.h"

namespace engine::render {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int w, int h, uint32_t (*pixel)(int x, int y)) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
  return s;
}

uint32_t At(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Largest difference of one colour channel between two surfaces of one size.
int ColourDistance(const SDL_Surface* a, const SDL_Surface* b) {
  int worst = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int(At(a, x, y) >> shift & 255) - int(At(b, x, y) >> shift & 255)));
  return worst;
}

// Columns of 20: clear, solid, then a ramp of alpha; colours vary everywhere.
uint32_t Banded(int x, int y) {
  uint32_t a = x < 20 ? 0 : x < 40 ? 255 : (x * 37 + y * 11) % 256;
  return a << 24 | (x * 9 % 256) << 16 | (y * 13 % 256) << 8 | ((x + y) * 5 % 256);
}
uint32_t Backdrop1(int x, int y) { return 0xff000000u | (x * 3 % 256) << 16 | (y * 5 % 256) << 8 | 0x40; }
uint32_t Noise(int x, int y) { return 0xff000000u | ((x * 7919 + y * 104729) % 0xffffff); }

TEST(SoftBlitTest, MatchesSdlsBlitsWhereverThePartLands) {
  SurfacePtr picture = MakeSurface(70, 30, Banded);
  AlphaRuns runs(picture.get());
  struct Case {
    SDL_Rect from;
    int x, y;
    SDL_Color mod;
    bool blend;
  } cases[] = {
      {{0, 0, 70, 30}, 5, 4, {255, 255, 255, 255}, true},     // inside
      {{0, 0, 70, 30}, -13, -7, {255, 255, 255, 255}, true},  // over the top left
      {{0, 0, 70, 30}, 40, 30, {255, 255, 255, 255}, true},   // over the bottom right
      {{10, 5, 45, 20}, 3, 2, {255, 255, 255, 90}, true},     // a part, faded
      {{-6, -4, 90, 50}, 0, 0, {200, 120, 40, 255}, true},    // a part larger than the picture, tinted
      {{0, 0, 70, 30}, 2, 9, {255, 255, 255, 255}, false},    // copied
      {{0, 0, 70, 30}, 500, 9, {255, 255, 255, 255}, true},   // off the surface
  };
  for (const Case& c : cases) {
    for (const AlphaRuns* withRuns :
         {static_cast<const AlphaRuns*>(nullptr), static_cast<const AlphaRuns*>(&runs)}) {
      SurfacePtr mine = MakeSurface(64, 48, Noise), sdls = MakeSurface(64, 48, Noise);
      SDL_Rect clip{4, 3, 55, 40};
      SDL_SetClipRect(mine.get(), &clip);
      SDL_SetClipRect(sdls.get(), &clip);
      SoftBlit(picture.get(), c.from, mine.get(), c.x, c.y, c.mod, c.blend, withRuns);
      SDL_SetSurfaceBlendMode(picture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetSurfaceColorMod(picture.get(), c.mod.r, c.mod.g, c.mod.b);
      SDL_SetSurfaceAlphaMod(picture.get(), c.mod.a);
      SDL_Rect from = c.from, at{c.x, c.y, 0, 0};
      SDL_BlitSurface(picture.get(), &from, sdls.get(), &at);
      // SDL truncates where this rounds, so a channel may differ by a little.
      EXPECT_LE(ColourDistance(mine.get(), sdls.get()), 3)
          << "part at " << c.x << "," << c.y << " runs " << (withRuns != nullptr);
    }
  }
}

// Alpha in stretches of 1 to 40 pixels, each clear, solid or in between: short and long runs
// of every kind next to each other.
uint32_t Stretches(int x, int y) {
  int stretch = 0, start = 0;
  for (int len = 1 + (y % 7); start + len <= x; len = 1 + (len * 13 + y) % 40) start += len, ++stretch;
  uint32_t a = stretch % 3 == 0 ? 0 : stretch % 3 == 1 ? 255 : (x * 29 + y * 7) % 254 + 1;
  return a << 24 | (x * 5 % 256) << 16 | (y * 11 % 256) << 8 | ((x ^ y) & 255);
}
// Mostly fully clear or fully opaque, like an icon's outline.
uint32_t Speckled(int x, int y) {
  uint32_t r = static_cast<uint32_t>(x * 7919 + y * 104729) % 10;
  uint32_t a = r < 4 ? 0 : r < 8 ? 255 : r * 25;
  return a << 24 | (x * 3 % 256) << 16 | (y * 17 % 256) << 8 | 0x80;
}

// Skipping clear runs and copying solid ones is only a shortcut: the pixels are exactly those
// of blending every pixel, for any tint and part.
TEST(SoftBlitTest, RunsGiveExactlyThePixelsOfBlendingEveryPixel) {
  const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 90}, {200, 120, 40, 255}, {200, 120, 40, 170}};
  const SDL_Rect parts[] = {{0, 0, 70, 30}, {9, 3, 37, 21}};
  for (auto pattern : {Banded, Stretches, Speckled}) {
    SurfacePtr picture = MakeSurface(70, 30, pattern);
    AlphaRuns runs(picture.get());
    for (const SDL_Color& tint : tints)
      for (const SDL_Rect& part : parts)
        for (int x : {-5, 3}) {
          SurfacePtr skipped = MakeSurface(64, 48, Noise), blended = MakeSurface(64, 48, Noise);
          SoftBlit(picture.get(), part, skipped.get(), x, 4, tint, true, &runs);
          SoftBlit(picture.get(), part, blended.get(), x, 4, tint, true, nullptr);
          for (int py = 0; py < 48; ++py)
            for (int px = 0; px < 64; ++px)
              ASSERT_EQ(At(skipped.get(), px, py), At(blended.get(), px, py))
                  << "at " << px << "," << py << " tint " << int(tint.r) << "," << int(tint.a) << " part at "
                  << part.x << " placed at " << x;
        }
  }
}

TEST(SoftBlitTest, RunsSeparateClearSolidAndMixedPixels) {
  SurfacePtr picture = MakeSurface(70, 2, Banded);
  AlphaRuns runs(picture.get());
  ASSERT_EQ(runs.RowEnd(0) - runs.RowBegin(0), 3);
  const AlphaRuns::Run* r = runs.RowBegin(0);
  EXPECT_EQ(r[0].kind, AlphaRuns::Kind::Clear);
  EXPECT_EQ(r[1].kind, AlphaRuns::Kind::Solid);
  EXPECT_EQ(r[1].begin, 20);
  EXPECT_EQ(r[2].kind, AlphaRuns::Kind::Mixed);
  EXPECT_EQ(r[2].end, 70);
  EXPECT_FALSE(runs.AllSolid());
  SurfacePtr solid = MakeSurface(8, 8, Backdrop1);
  EXPECT_TRUE(AlphaRuns(solid.get()).AllSolid());
}

// Partly transparent noise, so the alpha channel's blend shows too.
uint32_t SeeThroughNoise(int x, int y) { return (Noise(x, y) & 0x00ffffffu) | ((x * 31 + y * 17) % 256) << 24; }

// Dimmed layers are drawn by SoftFill instead of SDL's renderer: every pixel the same as
// SDL's, whatever the colour and wherever the rectangle's fractions fall.
TEST(SoftFillTest, GivesExactlySdlsBlendedFill) {
  const SDL_Color colours[] = {{0, 0, 0, 178}, {255, 255, 255, 1}, {200, 120, 40, 254},
                               {13, 250, 97, 128}, {90, 60, 30, 255}, {255, 0, 0, 0}};
  const SDL_FRect rects[] = {{0, 0, 64, 48}, {2.5f, 3.5f, 20.4f, 9.6f}, {-7.5f, -0.5f, 30.7f, 12.2f},
                             {50.9f, 40.1f, 30, 30}, {10.2f, 11.7f, 0.3f, 0.2f}};
  for (auto background : {Noise, SeeThroughNoise})
    for (const SDL_Color& c : colours)
      for (const SDL_FRect& r : rects) {
        SurfacePtr mine = MakeSurface(64, 48, background), sdls = MakeSurface(64, 48, background);
        SDL_Rect clip{4, 3, 55, 40};
        SDL_SetClipRect(mine.get(), &clip);
        SoftFill(mine.get(), FillArea(r), c);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &r);
        SDL_RenderFlush(renderer);
        for (int y = 0; y < 48; ++y)
          for (int x = 0; x < 64; ++x)
            ASSERT_EQ(At(mine.get(), x, y), At(sdls.get(), x, y))
                << "at " << x << "," << y << " colour " << int(c.r) << "," << int(c.a) << " rect at " << r.x << ","
                << r.y;
        SDL_DestroyRenderer(renderer);
      }
}

// Frames drawn through a Backdrop, which keeps their common start, look exactly like the
// same blits drawn straight onto a cleared surface.
class BackdropTest : public ::testing::Test {
 protected:
  BackdropTest()
      : base(MakeSurface(80, 60, Backdrop1)),
        overlay(MakeSurface(70, 30, Banded)),
        overlayRuns(std::make_shared<AlphaRuns>(overlay.get())),
        target(MakeSurface(64, 48, Noise)),
        expected(MakeSurface(64, 48, Noise)),
        icon(MakeSurface(6, 5, Speckled)),
        iconRuns(std::make_shared<AlphaRuns>(icon.get())),
        backdrop(target.get()) {}

  BlitOp Base() const {
    return {"base", base.get(), {0, 0, 80, 60}, -8, -6, {255, 255, 255, 255}, false, nullptr};
  }
  BlitOp Overlay(Uint8 alpha = 255) const {
    return {"overlay", overlay.get(), {0, 0, 70, 30}, -3, 10, {255, 255, 255, alpha}, true, overlayRuns};
  }

  // Draws one frame both ways and compares. With `sdlAfter`, something else draws on the
  // surface after that many draws (as SDL does between the painter's own).
  void Frame(const std::vector<BlitOp>& ops, const std::string& what, size_t sdlAfter = SIZE_MAX) {
    backdrop.BeginFrame();
    SDL_SetClipRect(expected.get(), nullptr);
    SDL_FillRect(expected.get(), nullptr, 0xff000000u);
    for (size_t i = 0; i < ops.size(); ++i) {
      if (i == sdlAfter) {
        backdrop.SettleForSdl();
        SDL_Rect spot{54, 1, 8, 6};  // where nothing of the frame changes
        for (SDL_Surface* s : {target.get(), expected.get()}) {
          SDL_SetClipRect(s, nullptr);
          SDL_FillRect(s, &spot, 0xff30c050u);
        }
      }
      const BlitOp& op = ops[i];
      SDL_Rect whole{0, 0, 64, 48};
      SDL_SetClipRect(expected.get(), op.clip ? &*op.clip : &whole);
      if (op.src) {
        backdrop.Blit(op);
        SoftBlit(op.src, op.from, expected.get(), op.x, op.y, op.mod, op.blend, op.runs.get());
      } else {
        backdrop.Fill(op.from, op.mod, op.clip);
        SoftFill(expected.get(), op.from, op.mod);
      }
    }
    backdrop.Settle();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(At(target.get(), x, y), At(expected.get(), x, y)) << what << " at " << x << "," << y;
  }

  SurfacePtr base, overlay;
  std::shared_ptr<const AlphaRuns> overlayRuns;
  BlitOp Icon(int x, int y) const {
    return {"icon", icon.get(), {0, 0, 6, 5}, x, y, {255, 255, 255, 255}, true, iconRuns};
  }
  static BlitOp Dim(const SDL_Rect& rect, Uint8 alpha) { return {"", nullptr, rect, 0, 0, {0, 0, 0, alpha}}; }

  SurfacePtr target, expected, icon;
  std::shared_ptr<const AlphaRuns> iconRuns;
  Backdrop backdrop;
};

TEST_F(BackdropTest, KeptStartLooksTheSameAndChangesAreNoticed) {
  for (int i = 0; i < 8; ++i) {
    BlitOp moving = Overlay(120);
    moving.x = i * 3;  // never the same twice
    Frame({Base(), Overlay(), moving}, "frame " + std::to_string(i));
  }
  Frame({Base(), Overlay(60)}, "the overlay fades");
  Frame({Base()}, "the overlay is gone");
  Frame({Base(), Overlay()}, "it is back");
  Frame({}, "nothing drawn");
  Frame({Overlay(), Base(), Overlay()}, "drawn over before the backdrop");
  // A second large overlay stays still long enough to be kept, then starts moving.
  for (int i = 0; i < 12; ++i) {
    BlitOp second = Overlay(200);
    second.y = i < 6 ? 0 : i;
    Frame({Base(), Overlay(), second}, "second overlay, frame " + std::to_string(i));
  }
}

// Frames that change a little are drawn again only where they changed; whatever changes
// and however, each looks exactly as drawn from scratch.
TEST_F(BackdropTest, ChangedPartsAloneAreDrawnAgainAndLookTheSame) {
  for (int i = 0; i < 90; ++i) {
    std::vector<BlitOp> ops = {Base(), Overlay()};
    for (int k = 0; k < 3 + i / 10 % 3; ++k) ops.push_back(Icon(4 + 13 * k, 3 + 9 * k));
    ops[3].x += i % 7;                               // one icon moves
    if (i % 4 == 0) ops[4].mod.a = 128;              // one fades now and then
    if (ops.size() > 5) ops[5].clip = SDL_Rect{30, 20, 12, 9};  // one shows through a mask
    if (i % 5 < 2) ops.push_back(Dim({2, 3, 40, 30}, 150));      // a dimmed layer comes and goes
    if (i % 9 == 0) std::swap(ops[2], ops[3]);       // two swap places
    if (i % 13 == 0) ops.erase(ops.begin());         // the covering picture is missing
    if (i % 17 == 0) ops.insert(ops.begin() + 2, Icon(50, 40));  // one more in the middle
    Frame(ops, "frame " + std::to_string(i), i % 11 == 0 ? 3 : SIZE_MAX);
  }
  Frame({}, "nothing drawn");
  Frame({Icon(1, 1)}, "one icon alone");
  Frame({Icon(1, 1)}, "the same again");
}

}  // namespace
}  // namespace engine::render
