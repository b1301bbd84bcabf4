#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

TextStyle Text::Style() const {
  TextStyle s;
  s.font = font;
  // Only the wished-for size grows: the floor stays, so a larger text still fits its box.
  // A text not yet on an object (a style read on its own) draws at its own size.
  s.size = fontSize * (gameObject() ? engine().textScale : 1.f);
  s.minSize = minFontSize;
  s.color = DrawColor();
  s.hAlign = hAlign;
  s.vAlign = vAlign;
  s.wrap = wrap;
  s.overflow = overflow;
  s.outlineWidth = outlineWidth;
  s.outlineColor = outlineColor;
  s.outlineColor.a = std::min(s.outlineColor.a, s.color.a);
  s.lineSpacing = lineSpacing;
  return s;
}

void Text::Draw(Painter& painter, const DrawState& state) {
  if (text.empty()) return;
  painter.DrawText(text, transform().LocalRect(), Style(), state);
}

float Text::PreferredHeight(Painter& painter, float width) const {
  if (text.empty()) return 0;
  return painter.MeasureWrappedText(text, width, Style()).y;
}

}  // namespace engine
