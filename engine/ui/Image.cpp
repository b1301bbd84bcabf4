/*
 * Draws either a plain colour or a picture, depending on whether a sprite path is set; both take
 * the capped colour from DrawColor and the same clamped fill.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void Image::SetNativeSize() {
  if (sprite.empty()) return;
  Vec2 size = engine().resources.ImageSize(sprite);
  if (size.x <= 0 || size.y <= 0) return;  // missing picture: already logged by Resources
  SetRectSize(transform(), size);
}

void Image::Draw(Painter& painter, const DrawState& state) {
  if (fillAmount <= 0) return;
  Rect rect = transform().LocalRect();
  if (sprite.empty()) {
    Rect filled = rect;
    // Only the width shrinks, so the left edge stays put: 300 wide at 0.5 fills the left 150.
    filled.w *= Clamp01(fillAmount);
    painter.FillRect(filled, DrawColor(), state);
    return;
  }
  ImageStyle style;
  style.tint = DrawColor();
  style.preserveAspect = preserveAspect;
  style.sliceLeft = sliceLeft;
  style.sliceBottom = sliceBottom;
  style.sliceRight = sliceRight;
  style.sliceTop = sliceTop;
  style.fillAmount = Clamp01(fillAmount);
  painter.DrawImage(sprite, rect, style, state);
}

}  // namespace engine
