#pragma once
// A few pixel buffers lent out again and again as ARGB8888 surfaces of any size up to theirs,
// for pictures made for one draw (a frame of an animation): a fresh buffer of that size each
// frame would cost its page faults and its clearing each time.
#include <SDL.h>

#include <vector>

namespace engine::render {

class SpareSurfaces {
 public:
  explicit SpareSurfaces(size_t most = 8) : most_(most) {}
  ~SpareSurfaces();
  SpareSurfaces(const SpareSurfaces&) = delete;
  SpareSurfaces& operator=(const SpareSurfaces&) = delete;

  // A surface of width x height with undefined pixels, which the caller frees; its buffer is
  // lent again once nobody else holds the surface. A plain new surface when every buffer is
  // still held. Null when there is no memory.
  SDL_Surface* Lend(int width, int height);
  void Clear();

 private:
  struct Spare {
    SDL_Surface* buffer = nullptr;  // owns the pixels
    SDL_Surface* lent = nullptr;    // a view of them, while anyone may still draw it
  };
  size_t most_;
  std::vector<Spare> spares_;
};

}  // namespace engine::render
