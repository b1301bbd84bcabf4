/*
 * Supplies the default hit area and caps alpha by minimum: 0.3 under a limit of 0.4 stays 0.3.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Rect Graphic::HitRect() const { return transform().LocalRect(); }

Color Graphic::DrawColor() const {
  Color c = color;
  c.a = std::min(c.a, opacityLimit_);
  return c;
}

}  // namespace engine
