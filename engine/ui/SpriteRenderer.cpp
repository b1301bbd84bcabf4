/*
 * Draws the sprite, tinted and sliced, in the rectangle around its pivot; an empty path or a size
 * that is not positive draws nothing.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/Painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
  if (sprite.empty() || size.x <= 0 || size.y <= 0) return;
  ImageStyle style;
  style.tint = DrawColor();
  style.sliceLeft = sliceLeft;
  style.sliceBottom = sliceBottom;
  style.sliceRight = sliceRight;
  style.sliceTop = sliceTop;
  painter.DrawImage(sprite, DrawRect(), style, state);
}

}  // namespace engine
