#pragma once
// A picture drawn at a size of its own, width x height in its object's units, around a
// pivot (0,0.5 grows to the right). Loading bars change the size.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() { raycastTarget = false; }
  explicit SpriteRenderer(std::string spritePath, Vec2 drawSize = {1, 1}) : SpriteRenderer() {
    sprite = std::move(spritePath);
    size = drawSize;
  }

  std::string sprite;  // resource path
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float sliceLeft = 0, sliceBottom = 0, sliceRight = 0, sliceTop = 0;

  Rect DrawRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  Rect HitRect() const override { return DrawRect(); }
  void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace engine
