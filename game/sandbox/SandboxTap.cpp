/*
 * Turns taps into the same moves a drag would make. A tap on the board either changes the
 * selection or sends the waiting icon gliding onto the tapped one, while a tap on the shelf
 * creates an icon and glides it to a free spot. Icons are out of the simulation during a glide,
 * and both glides end in SandboxMove::Settle, so arrival counts as a drop. Spots in landing_ stay
 * reserved until their icon arrives, which keeps quick taps from sharing one.
 */
#include "game/sandbox/SandboxTap.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "game/parts/ItemCollection.h"
#include "game/sandbox/BoardSpot.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/SandboxMove.h"

namespace game {
namespace {
// The free board between the shelf and the round buttons under the top bar, kept clear of
// the screen's sides (world units; 128 canvas units each).
constexpr float kAboveShelf = 0.9f, kToolRowBottom = 420.f / 128, kBelowToolRow = 0.8f, kSide = 0.6f;

void Suspend(engine::GameObject* icon) {
  if (auto* body = icon->GetComponent<engine::Rigidbody2D>()) body->simulated = false;
}

engine::GameObject* PictureOf(engine::GameObject* icon) {
  ItemCollection* view = FindItemView(icon);
  engine::Image* picture = view ? view->img() : nullptr;
  return picture ? picture->gameObject() : nullptr;
}
}  // namespace

void SandboxTap::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// With an icon waiting, tapping it again or tapping empty board clears the selection, and tapping
// another icon brings the waiting one over. With none waiting, a tapped icon becomes the
// selection.
void SandboxTap::OnBoardTap(engine::GameObject* tapped) {
  engine::GameObject* waiting = selection_.selected();
  if (tapped && tapped == waiting) {
    selection_.Clear();
  } else if (tapped && waiting) {
    GlideOnto(waiting, tapped);
    selection_.Clear();  // after the glide's start, which drops the icon's running tweens
  } else if (tapped) {
    selection_.Select(tapped, PictureOf(tapped));
  } else {
    selection_.Clear();
  }
}

void SandboxTap::GlideOnto(engine::GameObject* icon, engine::GameObject* target) {
  engine::Vec3 to = target->transform().Position();
  float time = engine().motion.Glide(kGlide);
  // No contact on the way: only the arrival counts, as a drop would.
  Suspend(icon);
  icon->SetAsLastSibling();
  engine::TweenManager& tweens = engine().tweens;
  tweens.Kill(icon);
  tweens.MoveX(icon, to.x, time).SetEase(engine::Ease::OutSine);
  // A Ref rather than the raw pointer, since the icon may be destroyed before the glide ends.
  engine::Ref<engine::GameObject> handle(icon);
  tweens.MoveY(icon, to.y, time).SetEase(engine::Ease::OutSine).OnComplete([handle] {
    if (handle) SandboxMove::Settle(handle.get());
  });
}

void SandboxTap::OnShelfTap(const std::string& slotName, engine::Vec2 slotWorld) {
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager) return;
  selection_.Clear();
  // Chosen before CreateIcon, so the new icon cannot count as an obstacle to its own spot.
  engine::Vec2 spot = FreeSpot();
  engine::GameObject* icon = manager->CreateIcon(slotName, slotWorld);
  if (!icon) return;
  manager->PlaySound("sounds/pickup");
  Suspend(icon);
  landing_.push_back(spot);
  float time = engine().motion.Glide(kGlide);
  engine::TweenManager& tweens = engine().tweens;
  tweens.MoveX(icon, spot.x, time).SetEase(engine::Ease::OutSine);
  engine::Ref<engine::GameObject> handle(icon);
  tweens.MoveY(icon, spot.y, time).SetEase(engine::Ease::OutSine).OnComplete([this, handle, spot] {
    // Exact float comparison works because both values are copies of the same spot.
    auto it = std::find_if(landing_.begin(), landing_.end(),
                           [&](engine::Vec2 p) { return p.x == spot.x && p.y == spot.y; });
    if (it != landing_.end()) landing_.erase(it);
    // Settle returns true when it has destroyed the icon, and then there is nothing left to place.
    if (!handle || SandboxMove::Settle(handle.get())) return;
    // A crowded board may leave only a spot by a control standing on it.
    if (SandboxMove* move = SandboxMove::Instance()) move->KeepOnBoard(handle.get());
  });
}

engine::Vec2 SandboxTap::FreeSpot() const {
  const engine::Engine& e = engine();
  // The world x of the screen's right edge serves as half the width, which relies on x = 0 lying
  // at the screen's centre.
  float halfWidth = e.ScreenToWorld({static_cast<float>(e.screenWidth()), 0}).x;
  SandboxMove* move = SandboxMove::Instance();
  float shelfLine = move ? move->ShelfLine() : SandboxManager::kShelfLine;
  SpotArea area{-halfWidth + kSide, halfWidth - kSide, shelfLine + kAboveShelf,
                 kToolRowBottom - kBelowToolRow};
  // Starts from the reserved spots, then adds where the icons stand now. An icon still gliding
  // thus blocks both its present place and its destination.
  std::vector<engine::Vec2> taken = landing_;
  if (SandboxManager* manager = SandboxManager::Instance(); manager && manager->board)
    for (engine::GameObject* c : manager->board->gameObject()->children())
      if (!c->IsDestroyPending() && c->GetComponent<SandboxIcon>()) {
        engine::Vec3 p = c->transform().Position();
        taken.push_back({p.x, p.y});
      }
  return FreeBoardSpot(area, taken);
}

}  // namespace game
