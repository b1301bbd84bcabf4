#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The pixel loops are plain enough for the compiler to vectorise; on x86-64 Linux they are
// built twice, for AVX2 and for the baseline, and the loader picks the one the CPU runs.
#if defined(__x86_64__) && defined(__linux__) && !defined(__ANDROID__) && defined(__GNUC__)
#define TA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define TA_PIXEL_LOOP
#endif

namespace engine::render {
namespace {

struct Tint {
  explicit Tint(SDL_Color c)
      : r(c.r), g(c.g), b(c.b), a(c.a), colour(c.r != 255 || c.g != 255 || c.b != 255), alpha(c.a != 255) {}
  uint32_t r, g, b, a;
  bool colour, alpha;  // whether the colour, the alpha changes anything
};

// Rounded x / 255 for x up to 255 * 255 + 127.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// The same in the two 16-bit halves of x at once.
inline uint32_t Div255Pair(uint32_t x) {
  x += 0x00800080;
  return ((x + ((x >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

// x / 255 rounded down in the two 16-bit halves of x (each up to 255 * 255), as SDL's
// blended fill divides.
inline uint32_t Div255DownPair(uint32_t x) {
  return ((x + 0x00010001 + ((x >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

template <bool kColour, bool kAlpha>
inline uint32_t Modulate(uint32_t p, const Tint& t) {
  uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  if constexpr (kAlpha) a = Div255(a * t.a);
  if constexpr (kColour) {
    r = Div255(r * t.r);
    g = Div255(g * t.g);
    b = Div255(b * t.b);
  }
  return a << 24 | r << 16 | g << 8 | b;
}

// colour = s * a + d * (1 - a), alpha = a + da * (1 - a), each rounded.
template <bool kColour, bool kAlpha>
inline void BlendLoop(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, const Tint& t) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = Modulate<kColour, kAlpha>(src[i], t), q = dst[i];
    uint32_t a = p >> 24, ia = 255 - a;
    uint32_t rb = Div255Pair((p & 0xff00ff) * a + (q & 0xff00ff) * ia);
    uint32_t ag = Div255Pair((((p >> 8) & 0xff) | 0xff0000) * a + ((q >> 8) & 0xff00ff) * ia);
    dst[i] = rb | ag << 8;
  }
}

TA_PIXEL_LOOP void BlendSpan(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, const Tint& t) {
  if (t.colour && t.alpha)
    BlendLoop<true, true>(src, dst, n, t);
  else if (t.colour)
    BlendLoop<true, false>(src, dst, n, t);
  else if (t.alpha)
    BlendLoop<false, true>(src, dst, n, t);
  else
    BlendLoop<false, false>(src, dst, n, t);
}

// Copies with the colour (and alpha) applied; no blending.
TA_PIXEL_LOOP void CopySpan(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, const Tint& t) {
  if (!t.colour && !t.alpha) {
    std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n; ++i) dst[i] = Modulate<true, true>(src[i], t);
}

// d * (1 - a) + the colour already multiplied by a, channel pairs (red, blue) and (alpha, green).
TA_PIXEL_LOOP void FillSpan(uint32_t* __restrict dst, int n, uint32_t inverse, uint32_t addRb,
                            uint32_t addAg) {
  for (int i = 0; i < n; ++i) {
    uint32_t q = dst[i];
    uint32_t rb = Div255DownPair((q & 0xff00ff) * inverse) + addRb;
    uint32_t ag = Div255DownPair(((q >> 8) & 0xff00ff) * inverse) + addAg;
    dst[i] = rb | ag << 8;
  }
}

// Row part [x0, x1) of a source row, run by run: clear runs are skipped, solid ones copied
// when the tint keeps them opaque.
void BlendRuns(const uint32_t* s, uint32_t* d, int x0, int x1, const AlphaRuns::Run* run,
               const AlphaRuns::Run* end, const Tint& t) {
  for (; run != end && run->begin < x1; ++run) {
    int a = std::max(run->begin, x0), b = std::min(run->end, x1);
    if (a >= b || run->kind == AlphaRuns::Kind::Clear) continue;
    if (run->kind == AlphaRuns::Kind::Solid && !t.alpha)
      CopySpan(s + (a - x0), d + (a - x0), b - a, t);
    else
      BlendSpan(s + (a - x0), d + (a - x0), b - a, t);
  }
}

}  // namespace

SDL_Rect PlacedArea(const SDL_Surface* src, const SDL_Rect& from, int x, int y) {
  int sx = std::max(from.x, 0), sy = std::max(from.y, 0);
  int sx1 = std::min(from.x + from.w, src->w), sy1 = std::min(from.y + from.h, src->h);
  return {x + sx - from.x, y + sy - from.y, std::max(sx1 - sx, 0), std::max(sy1 - sy, 0)};
}

void SoftBlit(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, SDL_Color mod,
              bool blend, const AlphaRuns* runs) {
  // Clip the source part to its picture, then the placed part to the destination.
  SDL_Rect placed = PlacedArea(src, from, x, y);
  const SDL_Rect& clip = dst->clip_rect;
  int x0 = std::max(placed.x, clip.x), y0 = std::max(placed.y, clip.y);
  int x1 = std::min(placed.x + placed.w, clip.x + clip.w),
      y1 = std::min(placed.y + placed.h, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return;
  int sx = std::max(from.x, 0) + x0 - placed.x, sy = std::max(from.y, 0) + y0 - placed.y;
  int w = x1 - x0;
  Tint tint(mod);
  if (runs && runs->height() != src->h) runs = nullptr;
  const auto* srcBytes = static_cast<const uint8_t*>(src->pixels);
  auto* dstBytes = static_cast<uint8_t*>(dst->pixels);
  for (int row = 0; row < y1 - y0; ++row) {
    const auto* s =
        reinterpret_cast<const uint32_t*>(srcBytes + static_cast<ptrdiff_t>(sy + row) * src->pitch) + sx;
    auto* d = reinterpret_cast<uint32_t*>(dstBytes + static_cast<ptrdiff_t>(y0 + row) * dst->pitch) + x0;
    if (!blend)
      CopySpan(s, d, w, tint);
    else if (runs)
      BlendRuns(s, d, sx, sx + w, runs->RowBegin(sy + row), runs->RowEnd(sy + row), tint);
    else
      BlendSpan(s, d, w, tint);
  }
}

SDL_Rect FillArea(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
          std::max(static_cast<int>(r.h), 1)};
}

void SoftFill(SDL_Surface* dst, const SDL_Rect& rect, SDL_Color c) {
  SDL_Rect area{};
  if (c.a == 0 || !SDL_IntersectRect(&rect, &dst->clip_rect, &area)) return;
  uint32_t a = c.a, inverse = 255 - a;
  // SDL multiplies the colour by its alpha first, rounding down as well.
  uint32_t r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255;
  uint32_t solid = 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  auto* bytes = static_cast<uint8_t*>(dst->pixels);
  for (int row = area.y; row < area.y + area.h; ++row) {
    auto* d = reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(row) * dst->pitch) + area.x;
    if (a == 255)
      std::fill(d, d + area.w, solid);
    else
      FillSpan(d, area.w, inverse, r << 16 | b, a << 16 | g);
  }
}

}  // namespace engine::render
