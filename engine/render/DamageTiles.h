#pragma once
// Where a frame differs from the last one, in tiles of a surface, handed back as rectangles
// that do not overlap (so a blend drawn into each of them lands once per pixel).
#include <SDL.h>

#include <vector>

namespace engine::render {

class DamageTiles {
 public:
  DamageTiles(int width, int height, int tile);

  void Mark(const SDL_Rect& rect);  // parts outside the surface are ignored
  // Covering every marked tile, cut to the surface: rows of tiles, each run of marked tiles
  // one rectangle, grown downwards while the rows below have the same run.
  std::vector<SDL_Rect> Rects() const;
  long MarkedPixels() const;  // of the marked tiles, cut to the surface

 private:
  int width_, height_, tile_, columns_, rows_;
  std::vector<bool> marked_;
};

}  // namespace engine::render
