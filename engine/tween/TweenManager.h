#pragma once
// Tweens of one property of one object (filled in by the tween module).

namespace engine {

class TweenManager {
 public:
  // Advances every running tween by `dt` seconds of game time.
  void Update(float dt);
  // Stops every tween.
  void KillAll();
};

}  // namespace engine
