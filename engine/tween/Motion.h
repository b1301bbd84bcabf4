#pragma once
// How much the screen may move. A player who asks for calmer motion gets no overshoot or
// bounce and shorter glides; what only decorates (a pulse, a shake, a flight) is theirs to
// skip by asking `reduced`. The engine never decides this itself: the game sets it from the
// player's option, and every tween and every scene asks the same one.
#include "engine/tween/Ease.h"

namespace engine {

class Motion {
 public:
  // Share of a glide's length kept while motion is reduced.
  static constexpr float kReducedGlide = 0.5f;

  bool reduced = false;

  // How long a glide of `seconds` takes now. Only for motion nothing waits on.
  float Glide(float seconds) const { return reduced ? seconds * kReducedGlide : seconds; }
  // The curve a tween runs now: overshooting, springing and bouncing curves settle plainly
  // while motion is reduced (same direction, same end points).
  Ease Calm(Ease ease) const;
};

}  // namespace engine
