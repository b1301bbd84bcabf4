/*
 * Keeps one flag per square tile of a surface and turns the flags back into rectangles. Mark
 * rounds a rectangle outwards to whole tiles, Rects joins neighbouring marked tiles, and
 * MarkedPixels sums the result. Marks only add up, so one object serves one comparison.
 */
#include "engine/render/DamageTiles.h"

#include <algorithm>

namespace engine::render {

DamageTiles::DamageTiles(int width, int height, int tile)
    : width_(width),
      height_(height),
      tile_(tile),
      columns_((width + tile - 1) / tile),
      rows_((height + tile - 1) / tile),
      marked_(static_cast<size_t>(columns_) * rows_, false) {}

void DamageTiles::Mark(const SDL_Rect& r) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // The last pixel is x1 - 1, so an edge on a tile border does not mark the next tile: with
  // 32-pixel tiles, x from 30 to 40 marks columns 0 and 1, x from 0 to 32 only column 0.
  for (int row = y0 / tile_; row <= (y1 - 1) / tile_; ++row)
    std::fill_n(marked_.begin() + row * columns_ + x0 / tile_, (x1 - 1) / tile_ - x0 / tile_ + 1, true);
}

std::vector<SDL_Rect> DamageTiles::Rects() const {
  std::vector<SDL_Rect> rects;
  std::vector<size_t> open, next;  // rectangles ending at the row above, which may grow
  for (int row = 0; row < rows_; ++row) {
    int y = row * tile_, h = std::min(tile_, height_ - y);
    next.clear();
    for (int col = 0; col < columns_;) {
      if (!marked_[row * columns_ + col]) {
        ++col;
        continue;
      }
      int end = col;
      while (end < columns_ && marked_[row * columns_ + end]) ++end;
      int x = col * tile_, w = std::min(end * tile_, width_) - x;
      // Only a rectangle that reached the row above can grow; after an unmarked row the same run
      // starts a new one.
      auto same = std::find_if(open.begin(), open.end(),
                               [&](size_t i) { return rects[i].x == x && rects[i].w == w; });
      if (same != open.end()) {
        rects[*same].h += h;
        next.push_back(*same);
      } else {
        rects.push_back({x, y, w, h});
        next.push_back(rects.size() - 1);
      }
      col = end;
    }
    open.swap(next);
  }
  return rects;
}

long DamageTiles::MarkedPixels() const {
  long pixels = 0;
  for (const SDL_Rect& r : Rects()) pixels += static_cast<long>(r.w) * r.h;
  return pixels;
}

}  // namespace engine::render
