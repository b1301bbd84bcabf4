#pragma once
// A painter for tests: remembers every draw call with its rectangle in screen pixels.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Painter.h"
#include "engine/ui/ClipStack.h"

namespace engine {

struct DrawCall {
  enum class Kind { Image, Fill, Text };
  Kind kind;
  std::string what;  // picture path or text; empty for fills
  Rect rect;         // in the component's own space
  Rect screen;       // bounding box in screen pixels (y down, top-left corner)
  float opacity;     // of the tree down to the component
  Color color;       // tint or text colour
  ImageStyle image;
  TextStyle text;
  std::optional<Rect> clip;  // in screen pixels, when a clip was in force

  // Whether any of its screen rectangle lies inside its clip.
  bool Shows() const;
};

class RecordingPainter : public Painter {
 public:
  std::vector<DrawCall> calls;

  void DrawImage(const std::string& path, const Rect& rect, const ImageStyle& style,
                 const DrawState& state) override;
  void FillRect(const Rect& rect, Color color, const DrawState& state) override;
  void DrawText(const std::string& utf8, const Rect& rect, const TextStyle& style,
                const DrawState& state) override;
  // Half the font size per character, one font size high.
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  // As MeasureText per line; a line too wide for `width` (when wrapping) takes as many lines
  // as it is widths wide, rounded up; lines follow each other at font size x line spacing.
  Vec2 MeasureWrappedText(const std::string& utf8, float width, const TextStyle& style) override;
  void PushClip(const Rect& rect, const DrawState& state) override;
  void PopClip() override;
  // Clips pushed and not popped yet.
  int clipDepth() const { return clips_.depth(); }

  // The last call drawing `what` (on top), or null.
  const DrawCall* Find(const std::string& what) const;
  void Clear() { calls.clear(); }

 private:
  DrawCall Record(DrawCall::Kind kind, std::string what, const Rect& rect, const DrawState& state,
                  Color color) const;

  ClipStack clips_;
};

}  // namespace engine
