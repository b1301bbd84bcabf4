#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine::render {

TextureCache::TextureCache(SDL_Renderer* renderer, bool scaledCopies, size_t scaledBudget)
    : renderer_(renderer), scaledCopies_(scaledCopies), scaledBudget_(scaledBudget) {}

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
  sizeRequests_.clear();
}

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
  auto it = entries_.find(file);
  if (it != entries_.end()) return it->second;
  Entry d;
  SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
  if (!loaded) {
    if (!file.empty())
      LogErrorOnce("decode:" + file, "cannot decode picture " + file + ": " + IMG_GetError());
    return entries_.emplace(file, d).first->second;
  }
  d.opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette &&
             !SDL_HasColorKey(loaded);
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (surface) {
    d.width = surface->w;
    d.height = surface->h;
    d.texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
  // A size seen once may be a frame of an animation; only a repeated one gets a copy.
  if (sizeRequests_.size() > 8192) sizeRequests_.clear();
  if (++sizeRequests_[key] < 2) return nullptr;
  auto it = entries_.find(file);
  if (it == entries_.end() || !it->second.surface) return nullptr;
  SDL_Surface* resized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!resized) return nullptr;
  if (SDL_SoftStretchLinear(it->second.surface, part, resized, nullptr) != 0) {
    SDL_FreeSurface(resized);
    return nullptr;
  }
  size_t bytes = static_cast<size_t>(width) * height * 4;
  scaled_.push_front({key, resized, nullptr, nullptr, bytes});
  scaledIndex_[key] = scaled_.begin();
  scaledBytes_ += bytes;
  while (scaled_.size() > 1 && scaledBytes_ > scaledBudget_) {
    Scaled& last = scaled_.back();
    if (last.texture) SDL_DestroyTexture(last.texture);
    SDL_FreeSurface(last.surface);
    scaledBytes_ -= last.bytes;
    scaledIndex_.erase(last.key);
    scaled_.pop_back();
  }
  return &scaled_.front();
}

}  // namespace engine::render
