#pragma once
// The growing bar of every loading overlay.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

class LoaderBar : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 kStartSize{0.28f, 0.28f};
  static constexpr engine::Vec2 kFullSize{3.36f, 0.28f};

  // The bar: a sprite drawn at an adjustable size.
  engine::Ref<engine::SpriteRenderer> bar;
  // Drawing units per scene unit: 128 when the sprite lives on a canvas.
  float displayScale = 1;

  // The bar's size in scene units.
  engine::Vec2 Size() const;

  // Resets the bar to its start size and grows it to full width over `time` seconds.
  void AnimateLoader(float time);

 private:
  void SetSize(engine::Vec2 size);
  engine::Routine Grow(float time);
  int routine_ = 0;
};

}  // namespace game
