/*
 * Turns text requests into textures and keeps them, with the open fonts, in lists ordered by last
 * use. A request becomes a string key; on a miss it is fitted to its box, broken into lines, drawn
 * line by line onto one ARGB8888 block and uploaded, and then the oldest entries go until the byte
 * budget holds. Measuring shares the line breaking and the fonts but makes no picture, and block
 * sizes and fitted sizes are remembered in maps of their own. Each list has an index of iterators
 * into it, so a list and its index must change together.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine::render {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
// Alpha is dropped here and left out of the key, so requests that differ only in colour alpha
// share one texture.
SDL_Color Opaque(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), 255}; }

// Fields that cannot change the picture are written as 0, so that requests differing only in them
// share an entry. The text goes last because it may itself contain the separator.
std::string KeyOf(const TextRequest& r) {
  std::string key = r.fontFile;
  auto add = [&key](auto v) {
    key += '|';
    key += std::to_string(v);
  };
  add(r.pixelSize);
  add(static_cast<int>(Byte(r.color.r)) << 16 | Byte(r.color.g) << 8 | Byte(r.color.b));
  add(r.outline);
  if (r.outline > 0)
    add(static_cast<int>(Byte(r.outlineColor.r)) << 16 | Byte(r.outlineColor.g) << 8 |
        Byte(r.outlineColor.b));
  add(r.wrap ? r.boxWidth : 0);
  bool fitting = r.overflow != TextOverflow::Overflow;
  add(fitting ? r.boxHeight : 0);
  // Without wrapping the box width matters only to the search for a fitting size; alignment works
  // against the widest line, not the box.
  add(r.overflow == TextOverflow::ShrinkToFit && !r.wrap ? r.boxWidth : 0);
  add(static_cast<int>(r.align));
  add(static_cast<int>(r.overflow));
  // Spacing counts in hundredths: 1.2 and 1.204 both give 120 and share an entry.
  add(std::lround(r.lineSpacing * 100));
  add(r.overflow == TextOverflow::ShrinkToFit ? r.minPixelSize : 0);
  key += '|';
  key += r.text;
  return key;
}

// What decides the layout of a block, without its colours and alignment; with `withBox`
// also the box height that a fitted size depends on.
std::string LayoutKey(const TextRequest& r, bool withBox) {
  std::string key = r.fontFile;
  for (int v :
       {r.pixelSize, r.outline, r.wrap ? 1 : 0, r.wrap || withBox ? r.boxWidth : 0, withBox ? r.boxHeight : 0,
        static_cast<int>(std::lround(r.lineSpacing * 100)), withBox ? r.minPixelSize : 0}) {
    key += '|';
    key += std::to_string(v);
  }
  key += '|';
  key += r.text;
  return key;
}

// Remembered results stay few: past the limit they are forgotten at once and rebuilt by use.
constexpr size_t kRememberedLimit = 4096;
// Forgetting clears the whole map, so callers return their own copy of a value and never a
// reference into it.
template <class Value>
void Remember(std::unordered_map<std::string, Value>& memo, std::string key, Value value) {
  if (memo.size() >= kRememberedLimit) memo.clear();
  memo.emplace(std::move(key), value);
}

// The room the glyphs get: the outline stays inside the box as well.
float InnerWidth(const TextRequest& r) { return static_cast<float>(std::max(0, r.boxWidth - 2 * r.outline)); }
float InnerHeight(const TextRequest& r) {
  return static_cast<float>(std::max(0, r.boxHeight - 2 * r.outline));
}

// SDL_ttf needs a terminated string, which a view does not promise, hence the copy. Text that
// cannot be measured counts as 0 wide.
float Width(TTF_Font* font, std::string_view text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

struct Layout {
  std::vector<TextLine> lines;
  float width = 0, height = 0;
};

// Expects the font without outline; callers add the outline margin themselves. The last line adds
// a full font height instead of a skip: three lines with skip 20 and height 24 give 2 * 20 + 24 =
// 64. There must be at least one line, as the count is unsigned.
Layout LayOut(TTF_Font* font, const TextRequest& r) {
  Layout l;
  l.lines = BreakLines(r.text, InnerWidth(r), r.wrap, [font](std::string_view s) { return Width(font, s); });
  l.width = MaxLineWidth(l.lines);
  float skip = TTF_FontLineSkip(font) * r.lineSpacing;
  l.height = (l.lines.size() - 1) * skip + TTF_FontHeight(font);
  return l;
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); both ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      Uint32 s = srow[sx];
      unsigned sa = s >> 24;
      if (sa == 0) continue;
      Uint32 d = drow[dx];
      unsigned da = d >> 24;
      // Nothing of the destination would show through, so the source pixel is taken whole.
      if (sa == 255 || da == 0) {
        drow[dx] = s;
        continue;
      }
      // Cannot be 0, since sa is at least 1 here, so the division below is defined. Half-opaque
      // white (sa 128) over opaque black: oa = 128 * 255 + 255 * 127 = 65025, alpha 65025 / 255 =
      // 255, channel 255 * 128 * 255 / 65025 = 128.
      unsigned oa = sa * 255 + da * (255 - sa);  // alpha scaled by 255
      auto channel = [&](int shift) {
        unsigned sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        return ((sc * sa * 255 + dc * da * (255 - sa)) / oa) & 0xff;
      };
      drow[dx] = ((oa / 255) << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

// The caller frees the result. Conversion is needed because BlendOver reads pixels as 32-bit ARGB;
// null means the line is left out of the block.
SDL_Surface* RenderLine(TTF_Font* font, const std::string& text, SDL_Color color) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return converted;
}

}  // namespace

// At least two fonts stay open because Render holds the plain font while it opens the outlined
// one; with a limit of one, that would close the font still in use.
TextCache::TextCache(SDL_Renderer* renderer, size_t maxBytes, size_t maxFonts, bool keepPixels)
    : renderer_(renderer),
      maxBytes_(maxBytes),
      maxFonts_(std::max<size_t>(maxFonts, 2)),
      keepPixels_(keepPixels) {}

// Textures belong to the renderer, so it must outlive this cache, and SDL_ttf must still be
// running when the fonts close.
TextCache::~TextCache() {
  for (Entry& e : entries_) Release(e.image);
  for (FontEntry& f : fonts_) TTF_CloseFont(f.font);
}

// The font stays owned by the cache and is valid only until later calls push it out. Splicing
// moves a list node without invalidating iterators, so the index needs no update on a hit. A
// failed open is not stored and is tried again next time.
TTF_Font* TextCache::Font(const std::string& file, int pixelSize, int outline) {
  std::string key = file + "|" + std::to_string(pixelSize) + "|" + std::to_string(outline);
  auto it = fontIndex_.find(key);
  if (it != fontIndex_.end()) {
    fonts_.splice(fonts_.begin(), fonts_, it->second);
    return it->second->font;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    LogErrorOnce("font:" + file, "cannot open font " + file + ": " + TTF_GetError());
    return nullptr;
  }
  // Set once at opening: the outline is part of the key, so a cached font never switches between
  // plain and outlined.
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.push_front({key, font});
  fontIndex_[key] = fonts_.begin();
  while (fonts_.size() > maxFonts_) {
    // The key lives in the list node, so the index entry must go before the node does.
    fontIndex_.erase(fonts_.back().key);
    TTF_CloseFont(fonts_.back().font);
    fonts_.pop_back();
  }
  return font;
}

Vec2 TextCache::Measure(const std::string& fontFile, int pixelSize, std::string_view utf8) {
  if (fontFile.empty() || pixelSize <= 0) return {0, 0};
  TTF_Font* font = Font(fontFile, pixelSize, 0);
  if (!font) return {0, 0};
  auto lines = BreakLines(utf8, 0, false, [font](std::string_view s) { return Width(font, s); });
  return {MaxLineWidth(lines),
          static_cast<float>((lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font))};
}

// Measures at the requested size whatever the overflow mode, so nothing is shrunk or truncated. A
// height of 61.4 with outline 2 gives 62 + 4 = 66. A missing font is not remembered.
Vec2 TextCache::MeasureBlock(const TextRequest& r) {
  if (r.text.empty() || r.fontFile.empty() || r.pixelSize <= 0) return {0, 0};
  std::string key = LayoutKey(r, false);
  if (auto it = blockSizes_.find(key); it != blockSizes_.end()) return it->second;
  TTF_Font* font = Font(r.fontFile, r.pixelSize, 0);
  if (!font) return {0, 0};
  Layout l = LayOut(font, r);
  Vec2 size{std::ceil(l.width) + 2 * r.outline, std::ceil(l.height) + 2 * r.outline};
  Remember(blockSizes_, std::move(key), size);
  return size;
}

int TextCache::FittingSize(const TextRequest& r) {
  std::string key = LayoutKey(r, true);
  if (auto it = fittedSizes_.find(key); it != fittedSizes_.end()) return it->second;
  int size = SearchFittingSize(r);
  Remember(fittedSizes_, std::move(key), size);
  return size;
}

int TextCache::SearchFittingSize(const TextRequest& r) {
  // Wrapping again at each size: a smaller font may need fewer lines.
  auto fits = [&](int size) {
    TTF_Font* font = Font(r.fontFile, size, 0);
    // A font that cannot be opened ends the search at once; Render then fails on its own lookup.
    if (!font) return true;
    Layout l = LayOut(font, r);
    return std::ceil(l.width) <= InnerWidth(r) &&
           std::ceil(l.height) <= InnerHeight(r);  // whole pixels drawn
  };
  if (fits(r.pixelSize)) return r.pixelSize;
  // The floor is a sixth of the requested size, but at least 4 and the request's own minimum: 60
  // gives 10.
  int lo = std::max({4, r.pixelSize / 6, r.minPixelSize}),
      hi = r.pixelSize - 1;  // largest fitting size in [lo, hi]
  // When even the floor is too big it is used anyway and the text overflows; the min keeps a tiny
  // request, such as 3 against a floor of 4, from growing.
  if (lo > hi || !fits(lo)) return std::min(lo, r.pixelSize);
  while (lo < hi) {
    // Here lo is known to fit and sizes above hi are taken not to. Rounding up makes the loop end:
    // with lo 10 and hi 11, rounding down would test 10 forever.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

// Each early return leaves the texture null, which Get reports as nothing to draw.
TextImage TextCache::Render(const TextRequest& r) {
  TextImage image;
  image.pixelSize = r.overflow == TextOverflow::ShrinkToFit ? FittingSize(r) : r.pixelSize;
  TTF_Font* font = Font(r.fontFile, image.pixelSize, 0);
  if (!font) return image;
  Layout l = LayOut(font, r);
  float skip = TTF_FontLineSkip(font) * r.lineSpacing;
  if (r.overflow == TextOverflow::Truncate) {
    // The first line stays even if it is too tall. With skip 20, font height 24 and room for 50, a
    // second line needs 44 and is kept, a third needs 64 and is not.
    size_t keep = 1;
    while (keep < l.lines.size() && std::ceil(keep * skip + TTF_FontHeight(font)) <= InnerHeight(r)) ++keep;
    l.lines.resize(keep);
    // A dropped line may have been the widest.
    l.width = MaxLineWidth(l.lines);
    l.height = (keep - 1) * skip + TTF_FontHeight(font);
  }
  TTF_Font* outlineFont = r.outline > 0 ? Font(r.fontFile, image.pixelSize, r.outline) : nullptr;
  // If the outlined font cannot be opened, the text is drawn plain and without a margin.
  int margin = outlineFont ? r.outline : 0;
  int w = static_cast<int>(std::ceil(l.width)) + 2 * margin;
  int h = static_cast<int>(std::ceil(l.height)) + 2 * margin;
  if (w <= 2 * margin || h <= 0) return image;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return image;
  // BlendOver reads the destination, so the block must start fully transparent.
  SDL_FillRect(block, nullptr, 0);
  SDL_LockSurface(block);
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const TextLine& line = l.lines[i];
    if (line.text.empty()) continue;
    // With a widest line of 100, a line of 60 starts at 0, 20 or 40 for left, centre or right,
    // plus the margin.
    float free = l.width - line.width;
    int x = margin + static_cast<int>(std::lround(r.align == HAlign::Left     ? 0
                                                  : r.align == HAlign::Center ? free / 2
                                                                              : free));
    int y = margin + static_cast<int>(std::lround(i * skip));
    if (outlineFont) {
      if (SDL_Surface* o = RenderLine(outlineFont, line.text, Opaque(r.outlineColor))) {
        // Outlined glyphs extend by the margin on each side, so they start that much earlier, and
        // they go first to lie beneath the fill.
        BlendOver(block, o, x - margin, y - margin);
        SDL_FreeSurface(o);
      }
    }
    if (SDL_Surface* s = RenderLine(font, line.text, Opaque(r.color))) {
      BlendOver(block, s, x, y);
      SDL_FreeSurface(s);
    }
  }
  SDL_UnlockSurface(block);
  image.texture = SDL_CreateTextureFromSurface(renderer_, block);
  if (image.texture && keepPixels_) {
    // The image takes over the block here, and Release frees it; otherwise it is freed at once, as
    // the texture has its own copy.
    image.surface = block;
    image.runs = std::make_shared<AlphaRuns>(block);
  } else {
    SDL_FreeSurface(block);
  }
  if (!image.texture) return image;
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
  image.width = w;
  image.height = h;
  image.margin = margin;
  return image;
}

// The pointer belongs to the cache and holds until a later call evicts the entry. Failed renders
// are stored too, so they are not repeated on each draw.
const TextImage* TextCache::Get(const TextRequest& request) {
  if (request.text.empty() || request.fontFile.empty() || request.pixelSize <= 0) return nullptr;
  std::string key = KeyOf(request);
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->image.texture ? &it->second->image : nullptr;
  }
  Entry entry{key, Render(request), 0};
  // Four bytes a pixel for the texture and four more for kept pixels: 200 x 50 with both counts
  // 80000 plus the key. A failed render has size 0 and costs only its key.
  entry.bytes = static_cast<size_t>(entry.image.width) * entry.image.height * (entry.image.surface ? 8 : 4) +
                key.size();
  bytes_ += entry.bytes;
  entries_.push_front(std::move(entry));
  index_[key] = entries_.begin();
  Evict();
  const TextImage& image = entries_.front().image;
  return image.texture ? &image : nullptr;
}

// Resetting the image also drops its share of the runs and makes a second call harmless.
void TextCache::Release(TextImage& image) {
  if (image.texture) SDL_DestroyTexture(image.texture);
  if (image.surface) SDL_FreeSurface(image.surface);
  image = {};
}

void TextCache::Evict() {
  // The newest entry stays even when it alone exceeds the budget.
  while (entries_.size() > 1 && bytes_ > maxBytes_) {
    // This reference dies with pop_back, so its bytes and key are used first.
    Entry& last = entries_.back();
    Release(last.image);
    bytes_ -= last.bytes;
    index_.erase(last.key);
    entries_.pop_back();
  }
}

}  // namespace engine::render
