#pragma once
// UTF-8 text laid out in its object's rectangle (Polish letters included).
#include <string>

#include "engine/core/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels never swallow a tap meant for their button
  explicit Text(std::string content) : Text() { text = std::move(content); }

  std::string text;
  std::string font = "font/AsapBold";  // resource path
  float fontSize = 36;                 // canvas units
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::ShrinkToFit;
  float minFontSize = 0;   // canvas units; shrinking to fit stops here and wraps instead
  float outlineWidth = 0;  // canvas units; 0 = none
  Color outlineColor = Color::Hex(0x2a1a3a);
  float lineSpacing = 1;

  // The style handed to the painter, its sizes times the engine's text scale.
  TextStyle Style() const;

  void Draw(Painter& painter, const DrawState& state) override;

  // Height the text needs in a rectangle `width` wide to be drawn at its full size (rows of
  // varying height size themselves by it); 0 for no text.
  float PreferredHeight(Painter& painter, float width) const;
};

}  // namespace engine
