/*
 * Composes emoji glyphs from a colour font on a transparent square canvas and saves it as a PNG.
 * Open must succeed before Render, which uses font_ without checking it. Render takes up to two
 * emoji through the same path: glyph lookup, rasterising, conversion to ARGB8888, cropping and
 * scaling in FitGlyph, then blending with Over. The pixel helpers depend on that one 32-bit
 * format, with alpha in the top byte.
 */
#include "tools/icons/EmojiRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface NewCanvas(int w, int h) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The pitch counts bytes and may exceed four times the width, so the row is found in bytes before
// indexing 32-bit pixels. Callers must keep x and y inside the surface.
uint32_t& Pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect OpaqueBounds(SDL_Surface* s) {
  int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if ((Pixel(s, x, y) >> 24) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // maxX is still -1 when no visible pixel was seen; FitGlyph reads the zero width as an empty
  // glyph.
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Straight-alpha "over": draws `src` onto `dst` at (left, top).
void Over(SDL_Surface* dst, SDL_Surface* src, int left, int top) {
  for (int y = 0; y < src->h; ++y) {
    for (int x = 0; x < src->w; ++x) {
      const int dx = left + x, dy = top + y;
      if (dx < 0 || dy < 0 || dx >= dst->w || dy >= dst->h) continue;
      const uint32_t s = Pixel(src, x, y), d = Pixel(dst, dx, dy);
      const float sa = (s >> 24) / 255.0f, da = (d >> 24) / 255.0f;
      const float oa = sa + da * (1 - sa);
      // Both pixels are fully transparent here, and the blend below would divide by zero.
      if (oa <= 0) continue;
      uint32_t out = static_cast<uint32_t>(oa * 255.0f + 0.5f) << 24;
      for (int shift = 0; shift <= 16; shift += 8) {
        const float sc = ((s >> shift) & 0xFF), dc = ((d >> shift) & 0xFF);
        // Colours are not premultiplied, so they are weighted by alpha and divided by the
        // resulting alpha. 200 at half alpha over opaque 100 gives 150; over a transparent pixel
        // it stays 200.
        const float oc = (sc * sa + dc * da * (1 - sa)) / oa;
        out |= static_cast<uint32_t>(std::clamp(oc, 0.0f, 255.0f) + 0.5f) << shift;
      }
      Pixel(dst, dx, dy) = out;
    }
  }
}

// The glyph cropped to its visible part and scaled to fit a `box` x `box` square.
Surface FitGlyph(SDL_Surface* glyph, int box) {
  const SDL_Rect bounds = OpaqueBounds(glyph);
  if (bounds.w == 0) return nullptr;
  // The longer side sets the scale, which keeps the proportions: 136 x 128 in a box of 120 becomes
  // 120 x 113.
  const float scale = static_cast<float>(box) / std::max(bounds.w, bounds.h);
  const int w = std::max(1, static_cast<int>(bounds.w * scale + 0.5f));
  const int h = std::max(1, static_cast<int>(bounds.h * scale + 0.5f));
  Surface scaled = NewCanvas(w, h);
  SDL_Rect target{0, 0, w, h};
  SDL_SoftStretchLinear(glyph, &bounds, scaled.get(), &target);
  return scaled;
}

// Decodes the first UTF-8 character: bytes F0 9F 8D 8E give 0x1F34E. Empty text gives 0, read from
// the string's terminator.
uint32_t FirstCodePoint(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  if (s[0] < 0x80) return s[0];
  const int extra = s[0] >= 0xF0 ? 3 : s[0] >= 0xE0 ? 2 : 1;
  uint32_t cp = s[0] & (0x3F >> extra);
  for (int i = 1; i <= extra && i < static_cast<int>(text.size()); ++i) cp = (cp << 6) | (s[i] & 0x3F);
  return cp;
}

}  // namespace

EmojiRenderer::~EmojiRenderer() {
  // The font has to be closed while SDL_ttf is still initialised.
  if (font_) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

bool EmojiRenderer::Open(const std::string& fontPath, int strikeSize, std::string& error) {
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return false;
  }
  font_ = TTF_OpenFont(fontPath.c_str(), strikeSize);
  if (!font_) error = TTF_GetError();
  return font_ != nullptr;
}

bool EmojiRenderer::Render(const std::vector<std::string>& emoji, int size, const std::string& path,
                           std::string& error) {
  Surface canvas = NewCanvas(size, size);
  SDL_FillRect(canvas.get(), nullptr, 0);
  const int margin = size / 32;
  for (size_t i = 0; i < emoji.size() && i < 2; ++i) {
    if (!TTF_GlyphIsProvided32(font_, FirstCodePoint(emoji[i]))) {
      error = "the font has no glyph for \"" + emoji[i] + "\"";
      return false;
    }
    Surface rendered(TTF_RenderUTF8_Blended(font_, emoji[i].c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
      error = TTF_GetError();
      return false;
    }
    Surface glyph(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Alone the emoji fills the square; as a pair the second sits in the lower right.
    const bool single = emoji.size() == 1;
    // At size 128 the margin is 4: a single emoji gets a box of 120, a pair gets 96 and 64.
    const int box = single ? size - 2 * margin : (i == 0 ? size * 3 / 4 : size / 2);
    Surface fitted = FitGlyph(glyph.get(), box);
    if (!fitted) {
      error = "\"" + emoji[i] + "\" renders empty";
      return false;
    }
    int left = (size - fitted->w) / 2, top = (size - fitted->h) / 2;
    if (!single && i == 0) {
      left = margin + (box - fitted->w) / 2;
      top = margin + (box - fitted->h) / 2;
    } else if (!single) {
      // At size 128 the second box spans 60 to 124 and the first 4 to 100, so they overlap and the
      // later one is drawn on top.
      left = size - margin - box + (box - fitted->w) / 2;
      top = size - margin - box + (box - fitted->h) / 2;
    }
    Over(canvas.get(), fitted.get(), left, top);
  }
  // Saving comes last, so a glyph that fails leaves an existing picture at this path untouched.
  if (IMG_SavePNG(canvas.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}
