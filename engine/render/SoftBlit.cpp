#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

#if defined(__SSE2__)

// Rounded x / 255 in 16-bit lanes holding at most 255 * 255.
inline __m128i Div255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i Modulate(__m128i s, __m128i mod16) {
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mod16));
  __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mod16));
  return _mm_packus_epi16(lo, hi);
}

// Two pixels as 16-bit lanes (B G R A B G R A): colour = s*a + d*(1-a), alpha = a + da*(1-a).
inline __m128i OverHalf(__m128i s, __m128i d) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

struct Mod {
  explicit Mod(SDL_Color c)
      : white(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255), m16(_mm_set_epi16(c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b)) {}
  bool white;
  __m128i m16;
};

// Four pixels; fully transparent groups are skipped and fully opaque ones stored as they are.
inline void Blend4(const uint32_t* src, uint32_t* dst, const Mod& mod) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  if (!mod.white) s = Modulate(s, mod.m16);
  __m128i a = _mm_srli_epi32(s, 24);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) return;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  __m128i lo = OverHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  __m128i hi = OverHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}

inline void Copy4(const uint32_t* src, uint32_t* dst, const Mod& mod) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Modulate(s, mod.m16));
}

#else

inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

struct Mod {
  explicit Mod(SDL_Color c) : white(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255), c(c) {}
  bool white;
  SDL_Color c;
};

inline uint32_t Modulate(uint32_t p, const Mod& m) {
  uint32_t a = Div255((p >> 24) * m.c.a), r = Div255((p >> 16 & 255) * m.c.r);
  uint32_t g = Div255((p >> 8 & 255) * m.c.g), b = Div255((p & 255) * m.c.b);
  return a << 24 | r << 16 | g << 8 | b;
}

inline void Blend4(const uint32_t* src, uint32_t* dst, const Mod& mod) {
  for (int i = 0; i < 4; ++i) {
    uint32_t s = mod.white ? src[i] : Modulate(src[i], mod);
    uint32_t a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      dst[i] = s;
      continue;
    }
    uint32_t d = dst[i], ia = 255 - a, out = Div255(255 * a + (d >> 24) * ia) << 24;
    for (int shift = 0; shift < 24; shift += 8)
      out |= Div255((s >> shift & 255) * a + (d >> shift & 255) * ia) << shift;
    dst[i] = out;
  }
}

inline void Copy4(const uint32_t* src, uint32_t* dst, const Mod& mod) {
  for (int i = 0; i < 4; ++i) dst[i] = Modulate(src[i], mod);
}

#endif

template <void (*Op)(const uint32_t*, uint32_t*, const Mod&)>
void Row(const uint32_t* s, uint32_t* d, int n, const Mod& mod) {
  int i = 0;
  for (; i + 4 <= n; i += 4) Op(s + i, d + i, mod);
  if (i == n) return;
  // The last 1-3 pixels go through a padded group so there is one blending routine.
  uint32_t sb[4] = {}, db[4] = {};
  size_t bytes = static_cast<size_t>(n - i) * 4;
  std::memcpy(sb, s + i, bytes);
  std::memcpy(db, d + i, bytes);
  Op(sb, db, mod);
  std::memcpy(d + i, db, bytes);
}

}  // namespace

void SoftBlit(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, SDL_Color mod,
              bool blend) {
  // Clip the source part to its picture, then the placed part to the destination.
  int sx = std::max(from.x, 0), sy = std::max(from.y, 0);
  int sx1 = std::min(from.x + from.w, src->w), sy1 = std::min(from.y + from.h, src->h);
  x += sx - from.x;
  y += sy - from.y;
  const SDL_Rect& clip = dst->clip_rect;
  int x0 = std::max(x, clip.x), y0 = std::max(y, clip.y);
  int x1 = std::min(x + sx1 - sx, clip.x + clip.w), y1 = std::min(y + sy1 - sy, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return;
  sx += x0 - x;
  sy += y0 - y;
  int w = x1 - x0;
  Mod m(mod);
  const auto* srcBytes = static_cast<const uint8_t*>(src->pixels);
  auto* dstBytes = static_cast<uint8_t*>(dst->pixels);
  for (int row = 0; row < y1 - y0; ++row) {
    const auto* s = reinterpret_cast<const uint32_t*>(srcBytes + static_cast<ptrdiff_t>(sy + row) * src->pitch) + sx;
    auto* d = reinterpret_cast<uint32_t*>(dstBytes + static_cast<ptrdiff_t>(y0 + row) * dst->pitch) + x0;
    if (blend)
      Row<Blend4>(s, d, w, m);
    else if (m.white)
      std::memcpy(d, s, static_cast<size_t>(w) * 4);
    else
      Row<Copy4>(s, d, w, m);
  }
}

}  // namespace engine::render
