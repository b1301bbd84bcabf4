#include "game/sandbox/BoardArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// Centres at which the icon stays on the board.
struct Span {
  float minX, maxX, minY, maxY;
  bool Holds(engine::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  engine::Vec2 Clamp(engine::Vec2 p) const {
    // A board narrower than the icon keeps it centred on the board.
    auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    return {clamp(p.x, minX, maxX), clamp(p.y, minY, maxY)};
  }
};

bool Inside(engine::Vec2 p, const engine::Rect& r) {
  return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

}  // namespace

engine::Vec2 RestingPlace(engine::Vec2 centre, const IconReach& reach, const engine::Rect& board,
                          const std::vector<engine::Rect>& controls) {
  const Span span{board.x + reach.left, board.x + board.w - reach.right, board.y + reach.below,
                  board.y + board.h - reach.above};
  engine::Vec2 p = span.Clamp(centre);
  // The centres at which the icon would touch each control.
  std::vector<engine::Rect> keepOut;
  for (const engine::Rect& c : controls)
    keepOut.push_back({c.x - reach.right, c.y - reach.above, c.w + reach.left + reach.right,
                       c.h + reach.below + reach.above});
  // Out of a control by the shortest way that stays on the board; a few rounds settle
  // controls that stand close together.
  for (int round = 0; round < 4; ++round) {
    bool moved = false;
    for (const engine::Rect& k : keepOut) {
      if (!Inside(p, k)) continue;
      const engine::Vec2 ways[4] = {{k.x, p.y}, {k.x + k.w, p.y}, {p.x, k.y}, {p.x, k.y + k.h}};
      float best = std::numeric_limits<float>::max();
      engine::Vec2 to = p;
      for (engine::Vec2 w : ways) {
        float d = std::hypot(w.x - p.x, w.y - p.y);
        if (span.Holds(w) && d < best) best = d, to = w;
      }
      if (best == std::numeric_limits<float>::max()) continue;
      p = to;
      moved = true;
    }
    if (!moved) break;
  }
  return p;
}

}  // namespace game
