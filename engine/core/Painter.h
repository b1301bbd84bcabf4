#pragma once
// What visible components ask of a renderer. The SDL backend implements it; tests may
// record calls. Rectangles are in the component's own space (y up); `toScreen` maps that
// space to screen pixels (origin top-left, y down).
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct DrawState {
  Affine toScreen;    // object space -> screen pixels
  float opacity = 1;  // product of the opacities down the tree
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Truncate, ShrinkToFit };

struct TextStyle {
  std::string font = "font/AsapBold";  // resource path
  float size = 36;                     // in object units (canvas units for UI)
  Color color = Color::White();
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::ShrinkToFit;
  // Shrinking to fit stops at this size (object units): below it the text wraps, and what
  // still does not fit runs on below its box rather than turning unreadable.
  float minSize = 0;
  float outlineWidth = 0;  // object units; 0 for none
  Color outlineColor = Color::Hex(0x2a1a3a);
  float lineSpacing = 1;
};

struct ImageStyle {
  Color tint = Color::White();
  bool preserveAspect = false;
  // Nine-slice borders in source pixels (left, bottom, right, top); all 0 = plain stretch.
  float sliceLeft = 0, sliceBottom = 0, sliceRight = 0, sliceTop = 0;
  // Horizontal fill from the left, 0..1 (bars); 1 draws the whole picture.
  float fillAmount = 1;
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void DrawImage(const std::string& path, const Rect& rect, const ImageStyle& style,
                         const DrawState& state) = 0;
  virtual void FillRect(const Rect& rect, Color color, const DrawState& state) = 0;
  virtual void DrawText(const std::string& utf8, const Rect& rect, const TextStyle& style,
                        const DrawState& state) = 0;
  // Width and height the text would take on one line at the style's size.
  virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
  // Width and height the text takes when drawn in a rectangle `width` wide at the style's
  // full size: its wrapped lines with the style's line spacing, outline included.
  virtual Vec2 MeasureWrappedText(const std::string& utf8, float width, const TextStyle& style) = 0;
  // Until the matching PopClip, draws show only inside `rect` (its screen bounding box when
  // `state` turns it) and inside every clip pushed before.
  virtual void PushClip(const Rect& rect, const DrawState& state) = 0;
  // Drops the clip pushed last.
  virtual void PopClip() = 0;
};

}  // namespace engine
