#pragma once
// The nested clips of a painter in whole screen pixels: each one is cut to the one below it.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ClipStack {
 public:
  // Pushes the screen bounding box of `rect` mapped by `toScreen`, its edges rounded to
  // whole pixels (as a picture's are) and cut to the current clip.
  void Push(const Rect& rect, const Affine& toScreen);
  // Drops the last clip; a pop without a push is logged and ignored.
  void Pop();
  // Whether any clip is in force.
  bool active() const { return !rects_.empty(); }
  // How many clips are pushed.
  int depth() const { return static_cast<int>(rects_.size()); }
  // The current clip; only meaningful while active. Nothing shows when it has no area.
  const Rect& top() const { return rects_.back(); }
  // False when no part of the screen rectangle `r` can show.
  bool Shows(const Rect& r) const;

 private:
  std::vector<Rect> rects_;
};

// The part two rectangles share; zero width or height when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
