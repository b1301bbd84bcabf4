/*
 * Keeps nested clips as screen rectangles, each stored already cut to the one below, so a
 * visibility test reads only the top entry.
 */
#include "engine/ui/ClipStack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectLayout.h"

namespace engine {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void ClipStack::Push(const Rect& rect, const Affine& toScreen) {
  Rect box = MapRect(toScreen, rect);
  float x0 = std::round(box.x), y0 = std::round(box.y);
  // Rounds the far edge, not the width: x 0.4 with width 1.2 gives edges 0 and 2, so width 2.
  Rect screen{x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
  rects_.push_back(rects_.empty() ? screen : Intersect(rects_.back(), screen));
}

void ClipStack::Pop() {
  if (rects_.empty()) {
    LogError("clip popped without a push");
    return;
  }
  rects_.pop_back();
}

bool ClipStack::Shows(const Rect& r) const {
  if (rects_.empty()) return true;
  const Rect& c = rects_.back();
  // Strict comparisons: a rectangle that merely touches the clip's edge does not show.
  return c.w > 0 && c.h > 0 && r.x < c.x + c.w && r.x + r.w > c.x && r.y < c.y + c.h && r.y + r.h > c.y;
}

}  // namespace engine
