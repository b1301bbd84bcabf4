#pragma once
// Base of the visible UI components: a colour and whether the pointer can hit it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic : public Behaviour, public PointerTarget {
 public:
  Color color = Color::White();
  // Takes the pointer over its rectangle (and so blocks what lies below it).
  bool raycastTarget = true;

  bool IsDrawable() const override { return true; }
  // Where the pointer hits it, in its object's space.
  virtual Rect HitRect() const;
  bool HitsPointer(Vec2 local) const override { return raycastTarget && HitRect().Contains(local); }

  // Caps the drawn opacity (a disabled button's look); 1 = no cap. The cap does not
  // multiply a colour already tinted below it, so a tint of 0.4 stays 0.4.
  void SetOpacityLimit(float limit) { opacityLimit_ = limit; }
  float opacityLimit() const { return opacityLimit_; }
  // The colour as drawn: `color` with its opacity capped.
  Color DrawColor() const;

 private:
  float opacityLimit_ = 1;
};

}  // namespace engine
