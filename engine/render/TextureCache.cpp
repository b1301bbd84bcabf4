#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine::render {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [file, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
  auto it = entries_.find(file);
  if (it != entries_.end()) return it->second;
  Entry entry;
  SDL_Surface* surface = file.empty() ? nullptr : IMG_Load(file.c_str());
  if (!surface) {
    if (!file.empty()) LogErrorOnce("decode:" + file, "cannot decode picture " + file + ": " + IMG_GetError());
  } else {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
      LogErrorOnce("texture:" + file, "cannot make a texture of " + file + ": " + SDL_GetError());
    } else {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
  }
  return entries_.emplace(file, entry).first->second;
}

Vec2 TextureCache::Size(const std::string& file) {
  const Entry& e = Get(file);
  return {static_cast<float>(e.width), static_cast<float>(e.height)};
}

}  // namespace engine::render
