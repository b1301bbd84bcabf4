#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine::render {

TextureCache::TextureCache(SDL_Renderer* renderer, bool scaledCopies, size_t scaledBudget,
                           size_t decodedBudget)
    : renderer_(renderer),
      scaledCopies_(scaledCopies),
      scaledBudget_(scaledBudget),
      decodedBudget_(decodedBudget) {
#ifdef __GLIBC__
  // Pictures of a megabyte and more come and go with the budget. Mapped on their own, their
  // memory goes back to the system when they go; glibc would otherwise raise its threshold
  // after the first such free and keep later ones in the heap, where freed pictures leave
  // holes that the process keeps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [file, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
  }
  entries_.clear();
  for (Scaled& s : scaled_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    SDL_FreeSurface(s.surface);
  }
  scaled_.clear();
  scaledIndex_.clear();
  scaledBytes_ = 0;
  decodedBytes_ = 0;
  sizeRequests_.clear();
}

size_t TextureCache::DecodedCount() const {
  size_t count = 0;
  for (const auto& [file, e] : entries_) count += e.texture ? 1 : 0;
  return count;
}

void TextureCache::BeginFrame() { ++frame_; }

void TextureCache::DropUnusedDecoded(size_t incoming) {
  // Oldest first; what this frame has drawn stays whatever the budget says (the painter may
  // still hold its pixels until the frame is on screen).
  std::vector<std::pair<uint64_t, std::string>> unused;
  for (const auto& [file, e] : entries_)
    if (e.texture && e.lastFrame < frame_) unused.emplace_back(e.lastFrame, file);
  std::sort(unused.begin(), unused.end());
  for (const auto& [frame, file] : unused) {
    if (decodedBytes_ + incoming <= decodedBudget_) break;
    auto it = entries_.find(file);
    Entry& e = it->second;
    SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    decodedBytes_ -= e.bytes;
    entries_.erase(it);
    // Its scaled copies are made from its pixels and go with it.
    const std::string prefix = file + "|";
    for (auto s = scaled_.begin(); s != scaled_.end();) {
      auto next = std::next(s);
      if (s->key.compare(0, prefix.size(), prefix) == 0) DropScaled(s);
      s = next;
    }
  }
}

void TextureCache::DropScaled(std::list<Scaled>::iterator it) {
  if (it->texture) SDL_DestroyTexture(it->texture);
  SDL_FreeSurface(it->surface);
  scaledBytes_ -= it->bytes;
  scaledIndex_.erase(it->key);
  scaled_.erase(it);
}

bool TextureCache::SharesTexturePixels() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SDL_Texture* TextureCache::TextureOfDecoded(SDL_Surface* decoded, SDL_Surface*& view) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           decoded->w, decoded->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 ||
      SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                        SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_UnlockTexture(texture);
  view =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, decoded->w, decoded->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!view) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

SDL_Texture* TextureCache::SharedPixelTexture(SDL_Surface*& surface) {
  // The software renderer keeps a streaming texture's pixels in one place for the texture's
  // life, so the painter's own blits can read them there instead of from a second copy.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           surface->w, surface->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer_, surface);
  }
  for (int row = 0; row < surface->h; ++row)
    std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(row) * pitch,
                static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                static_cast<size_t>(surface->w) * 4);
  SDL_UnlockTexture(texture);
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface->w, surface->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!view) {
    SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_FreeSurface(surface);
  surface = view;  // does not own the pixels: they go with the texture
  return texture;
}

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
  auto it = entries_.find(file);
  if (it != entries_.end()) {
    it->second.lastFrame = frame_;
    return it->second;
  }
  Entry d;
  d.lastFrame = frame_;
  SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
  if (!loaded) {
    if (!file.empty())
      LogErrorOnce("decode:" + file, "cannot decode picture " + file + ": " + IMG_GetError());
    return entries_.emplace(file, d).first->second;
  }
  d.opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette &&
             !SDL_HasColorKey(loaded);
  // Room for the new pixels is made before they exist, so a screen change does not hold
  // the old screen's pictures and the new ones at once.
  const bool shared = scaledCopies_ && SharesTexturePixels();
  const size_t bytes = static_cast<size_t>(loaded->w) * loaded->h * 4 * (scaledCopies_ && !shared ? 2 : 1);
  if (decodedBytes_ + bytes > decodedBudget_) DropUnusedDecoded(bytes);
  SDL_Surface* surface = nullptr;
  // Straight from the decoder into the texture when no colour key or palette needs
  // resolving: a big picture then never exists three times over.
  if (shared && !loaded->format->palette && !SDL_HasColorKey(loaded))
    d.texture = TextureOfDecoded(loaded, surface);
  if (!d.texture) {
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (surface)
      d.texture = shared ? SharedPixelTexture(surface) : SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_FreeSurface(loaded);
  if (surface) {
    d.width = surface->w;
    d.height = surface->h;
  }
  if (!d.texture) {
    LogErrorOnce("texture:" + file, "cannot make a texture of " + file + ": " + SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(d.texture, SDL_ScaleModeLinear);
  }
  if (scaledCopies_ && d.texture) {
    d.surface = surface;
    if (!d.opaque) d.runs = std::make_shared<AlphaRuns>(surface);
  } else if (surface) {
    SDL_FreeSurface(surface);
  }
  if (d.texture) {
    d.bytes = bytes;
    decodedBytes_ += d.bytes;
  }
  return entries_.emplace(file, d).first->second;
}

Vec2 TextureCache::Size(const std::string& file) {
  const Entry& e = Get(file);
  return {static_cast<float>(e.width), static_cast<float>(e.height)};
}

SDL_Texture* TextureCache::ScaledCopy(const std::string& file, int width, int height) {
  Scaled* s = FindScaled(file, width, height);
  if (!s) return nullptr;
  if (!s->texture) {
    s->texture = SDL_CreateTextureFromSurface(renderer_, s->surface);
    if (s->texture) SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_BLEND);
  }
  return s->texture;
}

TextureCache::Pixels TextureCache::ScaledSurface(const std::string& file, int width, int height,
                                                 const SDL_Rect* part) {
  Scaled* s = FindScaled(file, width, height, part);
  if (!s) return {};
  auto it = entries_.find(file);
  if (!s->runs && it != entries_.end() && !it->second.opaque)
    s->runs = std::make_shared<AlphaRuns>(s->surface);
  return {s->surface, s->runs};
}

SDL_Surface* TextureCache::StretchedCopy(const std::string& file, int width, int height,
                                         const SDL_Rect* part) {
  auto it = entries_.find(file);
  if (!scaledCopies_ || width <= 0 || height <= 0 || it == entries_.end() || !it->second.surface)
    return nullptr;
  return Stretch(it->second.surface, part, spares_.Lend(width, height));
}

SDL_Surface* TextureCache::Stretch(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to) {
  if (to && SDL_SoftStretchLinear(from, part, to, nullptr) != 0) {
    SDL_FreeSurface(to);
    return nullptr;
  }
  return to;
}

TextureCache::Scaled* TextureCache::FindScaled(const std::string& file, int width, int height,
                                               const SDL_Rect* part) {
  if (!scaledCopies_ || width <= 0 || height <= 0) return nullptr;
  std::string key = file + "|" + std::to_string(width) + "x" + std::to_string(height);
  if (part)
    key += "|" + std::to_string(part->x) + "," + std::to_string(part->y) + "," + std::to_string(part->w) +
           "," + std::to_string(part->h);
  auto found = scaledIndex_.find(key);
  if (found != scaledIndex_.end()) {
    scaled_.splice(scaled_.begin(), scaled_, found->second);
    return &*found->second;
  }
  // A size seen once may be a frame of an animation; only one asked for again in the same
  // frame or the next gets a copy. A size an animation comes back to a while later would
  // only push out copies that are drawn every frame.
  if (sizeRequests_.size() > 8192) sizeRequests_.clear();
  auto [asked, first] = sizeRequests_.try_emplace(key, frame_);
  uint64_t last = asked->second;
  asked->second = frame_;
  if (first || last + 1 < frame_) return nullptr;
  auto it = entries_.find(file);
  if (it == entries_.end() || !it->second.surface) return nullptr;
  SDL_Surface* resized =
      Stretch(it->second.surface, part,
              SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!resized) return nullptr;
  size_t bytes = static_cast<size_t>(width) * height * 4;
  scaled_.push_front({key, resized, nullptr, nullptr, bytes});
  scaledIndex_[key] = scaled_.begin();
  scaledBytes_ += bytes;
  while (scaled_.size() > 1 && scaledBytes_ > scaledBudget_) DropScaled(std::prev(scaled_.end()));
  return &scaled_.front();
}

}  // namespace engine::render
