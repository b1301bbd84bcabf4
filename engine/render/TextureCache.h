#pragma once
// Pictures decoded once per file (PNG or SVG through SDL_image) and kept as textures of one
// renderer. A file that cannot be decoded is logged once and stays empty.
//
// On a software renderer, scaling a picture while drawing it costs several times a plain
// copy, so with `scaledCopies` on, a picture drawn again and again at one size (asked for in
// one frame and the next, as an animation's sizes seldom are) gets a copy scaled to that size
// once (least recently used copies are dropped past a budget); so does a part of a picture
// stretched again and again to one size (a nine-slice middle). The decoded pixels are kept
// too then, so the painter can blit them onto a memory surface itself; on SDL's software
// renderer they are the texture's own pixels, not a second copy.
//
// Decoded pictures have a budget as well: when a new picture would pass it, pictures the
// current frame has not drawn go, least recently drawn first (they are decoded again when
// shown again). What the current frame draws is never dropped, so a screen with more
// pictures than the budget still draws all of them. Frames are counted by BeginFrame;
// without it nothing is ever dropped.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/AlphaRuns.h"
#include "engine/render/SpareSurfaces.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, bool scaledCopies = false, size_t scaledBudget = 24u << 20,
                        size_t decodedBudget = 16u << 20);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;                    // no alpha channel: can be copied without blending
    SDL_Surface* surface = nullptr;         // ARGB8888 pixels, only with scaledCopies
    std::shared_ptr<const AlphaRuns> runs;  // of surface, when it has transparency
    uint64_t lastFrame = 0;                 // the frame that last asked for it
    size_t bytes = 0;                       // what its texture and pixels take
  };
  // The texture of a picture file; an empty entry when the file cannot be read.
  const Entry& Get(const std::string& file);
  // Pixel size of a picture file (0,0 when it cannot be read).
  Vec2 Size(const std::string& file);
  // The picture scaled to exactly width x height, or nullptr when it is not worth a copy
  // (yet): copies are made for sizes asked for more than once, and only with scaledCopies.
  SDL_Texture* ScaledCopy(const std::string& file, int width, int height);
  // The same copy as ARGB8888 pixels (for blitting onto a memory surface); empty when
  // ScaledCopy would give nullptr. With `part`, a copy of that part of the picture only.
  struct Pixels {
    SDL_Surface* surface = nullptr;
    std::shared_ptr<const AlphaRuns> runs;
  };
  Pixels ScaledSurface(const std::string& file, int width, int height, const SDL_Rect* part = nullptr);
  // A copy scaled as ScaledSurface's, kept nowhere: the caller frees it, and it must not be
  // drawn after Clear. For a size ScaledSurface declines (a frame of an animation), so drawing
  // it costs a stretch and a blit, not SDL's much slower scaled blend. Null without
  // scaledCopies.
  SDL_Surface* StretchedCopy(const std::string& file, int width, int height, const SDL_Rect* part = nullptr);
  size_t ScaledCount() const { return scaled_.size(); }
  // A new frame begins (the last one is on screen): its pictures may be dropped from now on.
  void BeginFrame();
  // Pictures decoded and held now, and the bytes their pixels take.
  size_t DecodedCount() const;
  size_t DecodedBytes() const { return decodedBytes_; }
  void Clear();

 private:
  struct Scaled {
    std::string key;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;  // made from the surface when first drawn through SDL
    std::shared_ptr<const AlphaRuns> runs;
    size_t bytes = 0;
  };
  Scaled* FindScaled(const std::string& file, int width, int height, const SDL_Rect* part = nullptr);
  void DropScaled(std::list<Scaled>::iterator it);
  // `to` with `part` of `from` stretched onto it; null (and `to` freed) on failure.
  static SDL_Surface* Stretch(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to);
  // True on the software renderer, whose textures can lend their pixels to the painter.
  bool SharesTexturePixels() const;
  // A texture holding `surface`'s pixels; `surface` becomes a view of them (or stays).
  SDL_Texture* SharedPixelTexture(SDL_Surface*& surface);
  // A texture of the decoder's pixels converted in place; `view` shows them. Null on failure.
  SDL_Texture* TextureOfDecoded(SDL_Surface* decoded, SDL_Surface*& view);
  // Drops pictures this frame has not drawn, oldest first, until `incoming` more bytes fit.
  void DropUnusedDecoded(size_t incoming);
  SDL_Renderer* renderer_;
  bool scaledCopies_;
  size_t scaledBudget_, scaledBytes_ = 0;
  size_t decodedBudget_, decodedBytes_ = 0;
  uint64_t frame_ = 1;
  std::unordered_map<std::string, Entry> entries_;
  std::list<Scaled> scaled_;  // most recently used first
  std::unordered_map<std::string, std::list<Scaled>::iterator> scaledIndex_;
  std::unordered_map<std::string, uint64_t> sizeRequests_;  // the frame that last asked
  SpareSurfaces spares_;                                    // for StretchedCopy
};

}  // namespace engine::render
