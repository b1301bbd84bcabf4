#pragma once
// Arranges the active children of its object in rows of equal cells from the top, centred
// across, and (for a scroll view's content) grows its own height to hold them all.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayout : public Behaviour {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;  // cells per row; 0 = as many as fit the width
  float paddingTop = 0, paddingBottom = 0;
  bool fitHeight = true;

  // Places the children now (it also does so every frame).
  void Arrange();
  void Update() override { Arrange(); }
};

}  // namespace engine
