/*
 * Parents a ring to the tapped item and scales the item up, then undoes both on release. Select
 * calls Clear first, so the previous item settles as the next one lifts. Being a child of the
 * item, the ring moves with it.
 */
#include "game/parts/TapSelection.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
constexpr const char* kRingSprite = "game/selected_ring";

void ScaleTo(engine::GameObject* item, float scale) {
  engine::Engine& e = item->engine();
  if (e.motion.reduced)
    item->transform().localScale = {scale, scale, scale};
  else
    e.tweens.Scale(item, scale, TapSelection::kLiftTime).SetEase(engine::Ease::OutSine);
}
}  // namespace

void TapSelection::Select(engine::GameObject* item, engine::GameObject* picture) {
  Clear();
  if (!item) return;
  selected_ = item;
  engine::GameObject* ring = item->engine().CreateObject("selectedRing");
  // The ring reaches beyond the picture and would otherwise take taps around it.
  ring->AddComponent<engine::Image>(kRingSprite)->raycastTarget = false;
  ring->SetParent(item, false);
  ring->SetAsFirstSibling();  // behind the picture and its name
  engine::Vec3 centre = picture && picture != item ? picture->transform().localPosition : engine::Vec3{0, 0, 0};
  engine::Vec2 size = picture ? picture->transform().Size() : item->transform().Size();
  // The longer side sets a square: a 100 by 80 picture gets a ring 156 units wide.
  float side = std::max(size.x, size.y) * kRingScale;
  ring->transform().SetSize({side, side});
  ring->transform().localPosition = centre;
  ring_ = ring;
  ScaleTo(item, kLift);
}

void TapSelection::Clear() {
  if (engine::GameObject* ring = ring_.get()) ring->engine().Destroy(ring);
  if (engine::GameObject* item = selected_.get()) ScaleTo(item, 1);
  ring_ = nullptr;
  selected_ = nullptr;
}

}  // namespace game
