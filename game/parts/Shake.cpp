#include "game/parts/Shake.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/KeyCurve.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {
// Out to one side, over to the other, a smaller swing back, and home.
std::shared_ptr<const engine::KeyCurve> ShakeCurve() {
  static const auto curve = std::make_shared<const engine::KeyCurve>(std::vector<engine::KeyCurve::Key>{
      {0, 0}, {0.15f, 1}, {0.45f, -1}, {0.7f, 0.5f}, {0.85f, -0.25f}, {1, 0}});
  return curve;
}
}  // namespace

engine::Tween ShakeSideways(engine::GameObject* owner, engine::GameObject* target, float amplitude,
                            float duration) {
  if (!owner || !target || owner->engine().motion.reduced) return {};  // calm motion: no shake
  engine::Ref<engine::GameObject> shaken(target);
  return owner->engine().tweens
      .To(
          owner, [shaken] { return shaken ? shaken->transform().localPosition.x : 0.f; },
          [shaken](float x) {
            if (shaken) shaken->transform().localPosition.x = x;
          },
          amplitude, duration)
      .SetRelative()
      .SetEase(ShakeCurve());
}

}  // namespace game
