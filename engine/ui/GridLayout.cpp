/*
 * Lays out children in two passes: the first counts those that take a cell, the second places
 * them, since centring a short last row needs the total.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void GridLayout::Arrange() {
  GameObject* self = gameObject();
  if (!self) return;
  float width = transform().Size().x;
  int perRow = columns;
  if (perRow <= 0) {
    float step = cellSize.x + spacing.x;
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    perRow = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
  }
  perRow = std::max(1, perRow);

  int placed = 0;
  int total = 0;
  for (GameObject* child : self->children())
    if (child->activeSelf() && !child->IsDestroyPending()) ++total;
  for (GameObject* child : self->children()) {
    if (!child->activeSelf() || child->IsDestroyPending()) continue;
    int row = placed / perRow, col = placed % perRow;
    // With 5 children, 3 per row, the second row holds 2.
    int inRow = std::min(perRow, total - row * perRow);  // the last row may be short: centre it
    float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
    Transform& t = child->transform();
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.sizeDelta = cellSize;
    Vec2 centre{-rowWidth / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x),
                -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)};
    // The position set below is that of the pivot, so the cell's centre is shifted by the pivot's
    // offset; a pivot at 0.5 needs none.
    Vec2 pivotShift{(t.pivot.x - 0.5f) * cellSize.x, (t.pivot.y - 0.5f) * cellSize.y};
    t.localPosition = {centre.x + pivotShift.x, centre.y + pivotShift.y, t.localPosition.z};
    ++placed;
  }
  if (fitHeight) {
    // Rounds up: 5 children at 3 per row make 2 rows. With no children the height is the padding
    // alone.
    int rows = (total + perRow - 1) / perRow;
    float height = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    SetRectSizeAxis(transform(), 1, height);
  }
}

}  // namespace engine
