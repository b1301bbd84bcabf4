#pragma once
// Pictures decoded once per file (PNG or SVG through SDL_image) and kept as textures of one
// renderer. A file that cannot be decoded is logged once and stays empty.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // The texture of a picture file; an empty entry when the file cannot be read.
  const Entry& Get(const std::string& file);
  // Pixel size of a picture file (0,0 when it cannot be read).
  Vec2 Size(const std::string& file);
  void Clear();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::render
