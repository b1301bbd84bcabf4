#pragma once
// The short sideways shake that answers a wrong try (the anvil, a sandbox pair, the safe's
// keypad). Every shake of the game goes through here, so calmer motion can skip them all
// in one place.
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

inline constexpr float kShakeTime = 0.3f;

// Shakes `target` along its local x, `amplitude` canvas units each way, and leaves it where
// it was. The tween belongs to `owner`: a target whose own tweens get cancelled meanwhile
// (the anvil's pulse) still ends the shake where it began. A caller that may shake the same
// object again before this one ends kills the returned tween with `complete` first.
engine::Tween ShakeSideways(engine::GameObject* owner, engine::GameObject* target, float amplitude,
                   float duration = kShakeTime);

}  // namespace game
