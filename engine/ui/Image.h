#pragma once
// A picture by resource path stretched over its object's rectangle ("icons/water").
// With no picture it fills the rectangle with its colour (dimming layers, plain panels).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string spritePath) : sprite(std::move(spritePath)) {}

  std::string sprite;  // resource path; empty = a plain colour
  bool preserveAspect = false;
  // Nine-slice borders in source pixels (left, bottom, right, top).
  float sliceLeft = 0, sliceBottom = 0, sliceRight = 0, sliceTop = 0;
  float fillAmount = 1;  // horizontal fill from the left, 0..1

  void SetSlices(float border) { sliceLeft = sliceBottom = sliceRight = sliceTop = border; }
  // Sizes the rectangle to the picture's pixel size (one canvas unit per pixel).
  // Keeps the size when the picture is missing.
  void SetNativeSize();

  void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace engine
