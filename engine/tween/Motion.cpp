/*
 * Swaps overshooting, springing and bouncing curves for a cubic in the same direction while motion
 * is reduced.
 */
#include "engine/tween/Motion.h"

namespace engine {

Ease Motion::Calm(Ease ease) const {
  if (!reduced) return ease;
  switch (FamilyOf(ease)) {
    case EaseFamily::Back:
    case EaseFamily::Elastic:
    case EaseFamily::Bounce:
      return MakeEase(EaseFamily::Cubic, DirectionOf(ease));
    default:
      return ease;
  }
}

}  // namespace engine
