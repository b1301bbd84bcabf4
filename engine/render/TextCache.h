#pragma once
// Fonts by (file, pixel size, outline) and laid-out text blocks rendered once into
// textures, both evicted least recently used. Shrink-to-fit and truncation are decided
// here because they depend on the font's real metrics; fitted sizes and measured blocks
// are remembered, so a text drawn again in another colour or measured each frame is laid
// out once.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Painter.h"
#include "engine/render/AlphaRuns.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// One text block in screen pixels.
struct TextRequest {
  std::string text;      // UTF-8
  std::string fontFile;  // resolved font file
  int pixelSize = 36;
  Color color = Color::White();  // alpha is applied when drawing, not here
  int outline = 0;               // pixels; 0 for none
  Color outlineColor = Color::Black();
  bool wrap = true;
  int boxWidth = 0, boxHeight = 0;  // the rectangle the block, outline included, is laid out in
  HAlign align = HAlign::Center;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1;
  int minPixelSize = 0;  // shrinking to fit goes no smaller
};

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;       // texture size in pixels, outline margin included
  int margin = 0;                  // outline margin on every side
  int pixelSize = 0;               // size used after shrinking
  SDL_Surface* surface = nullptr;  // the ARGB8888 pixels, only when the cache keeps them
  std::shared_ptr<const AlphaRuns> runs;
};

class TextCache {
 public:
  // With `keepPixels` each block's pixels stay beside its texture, for blitting them onto a
  // memory surface directly.
  explicit TextCache(SDL_Renderer* renderer, size_t maxBytes = 64u << 20, size_t maxFonts = 48,
                     bool keepPixels = false);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered block; nullptr when there is nothing to draw (empty text, no font).
  const TextImage* Get(const TextRequest& request);
  // Size of `utf8` on one line per '\n'-separated line, in pixels.
  Vec2 Measure(const std::string& fontFile, int pixelSize, std::string_view utf8);
  // Size of the block `request` lays out at its own pixel size (no shrinking, no truncation),
  // wrapped at its box width, outline included; {0, 0} when there is nothing to draw.
  Vec2 MeasureBlock(const TextRequest& request);
  size_t EntryCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TextImage image;
    size_t bytes = 0;
  };
  struct FontEntry {
    std::string key;
    TTF_Font* font = nullptr;
  };
  TTF_Font* Font(const std::string& file, int pixelSize, int outline);
  int FittingSize(const TextRequest& request);
  int SearchFittingSize(const TextRequest& request);
  TextImage Render(const TextRequest& request);
  void Evict();
  static void Release(TextImage& image);

  SDL_Renderer* renderer_;
  size_t maxBytes_, maxFonts_, bytes_ = 0;
  bool keepPixels_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::list<FontEntry> fonts_;
  std::unordered_map<std::string, std::list<FontEntry>::iterator> fontIndex_;
  std::unordered_map<std::string, int> fittedSizes_;  // by layout and box
  std::unordered_map<std::string, Vec2> blockSizes_;  // by layout
};

}  // namespace engine::render
