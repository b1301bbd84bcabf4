#include "engine/render/SpareSurfaces.h"

#include <algorithm>

namespace engine::render {

SpareSurfaces::~SpareSurfaces() { Clear(); }

void SpareSurfaces::Clear() {
  // A view still held elsewhere keeps only its own header; its pixels go with the buffer, so
  // Clear must not run while a lent surface may still be drawn.
  for (Spare& s : spares_) {
    if (s.lent) SDL_FreeSurface(s.lent);
    SDL_FreeSurface(s.buffer);
  }
  spares_.clear();
}

SDL_Surface* SpareSurfaces::Lend(int width, int height) {
  auto free = std::find_if(spares_.begin(), spares_.end(),
                           [](const Spare& s) { return !s.lent || s.lent->refcount == 1; });
  if (free == spares_.end()) {
    if (spares_.size() >= most_)
      return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    spares_.push_back({});
    free = std::prev(spares_.end());
  }
  Spare& s = *free;
  if (s.lent) SDL_FreeSurface(s.lent);
  s.lent = nullptr;
  if (!s.buffer || s.buffer->w < width || s.buffer->h < height) {
    int w = std::max(width, s.buffer ? s.buffer->w : 0), h = std::max(height, s.buffer ? s.buffer->h : 0);
    if (s.buffer) SDL_FreeSurface(s.buffer);
    s.buffer = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.buffer) {
      spares_.erase(free);
      return nullptr;
    }
  }
  s.lent = SDL_CreateRGBSurfaceWithFormatFrom(s.buffer->pixels, width, height, 32, s.buffer->pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
  if (!s.lent) return nullptr;
  ++s.lent->refcount;  // the caller's
  return s.lent;
}

}  // namespace engine::render
