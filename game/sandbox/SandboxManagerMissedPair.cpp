// A pair that makes nothing is felt: the wrong sound, the dropped icon nudged aside so the
// two names do not print over each other, then a short shake of both.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/kit/Sounds.h"
#include "game/parts/Shake.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
// Centres this far apart (world units) keep two names (170 canvas units wide) clear.
constexpr float kApart = 1.45f;
// How near the screen's side an icon may be pushed (half an icon and a little).
constexpr float kSideMargin = 0.55f;
constexpr float kNudgeTime = 0.2f;
constexpr float kPairShake = 12;
// Straight above or below, an icon and its name clear the other's (world units).
constexpr float kAbove = 1.3f;
// The board starts this far under the screen's top (the bars) and ends above the shelf.
constexpr float kBelowTopBars = 2.4f;
constexpr float kAboveShelf = 0.6f;
// No other icon's centre this near a spot: its picture and name keep clear.
constexpr float kRoomForIcon = 1.4f;
}  // namespace

void SandboxManager::OnIconDropped(engine::GameObject* icon) {
  dropped_ = icon;
  droppedAt_ = engine().time.time;
}

void SandboxManager::FeelMissedPairAfterContacts() {
  engine::GameObject* a = feelA_.get();
  engine::GameObject* b = feelB_.get();
  feelA_ = nullptr;
  feelB_ = nullptr;
  if (a && b && !isConnecting) FeelMissedPair(a, b);
}

engine::Vec2 SandboxManager::NudgeSpot(engine::GameObject* moved, engine::GameObject* stays) const {
  const engine::Vec3 from = moved->transform().Position(), at = stays->transform().Position();
  const float side = -engine().ScreenToWorld({0, 0}).x - kSideMargin;
  const float top = engine().ScreenToWorld({0, 0}).y - kBelowTopBars;
  // Beside it on the side it came down from, on the other side, above, below, then the
  // corners, then all of those further out: the first spot with room for an icon and its
  // name, or else the roomiest.
  const float first = from.x > at.x ? 1.f : -1.f;
  const engine::Vec2 directions[] = {{first, 0}, {-first, 0}, {0, 1},      {0, -1},
                                     {first, 1}, {-first, 1}, {first, -1}, {-first, -1}};
  engine::Vec2 best{at.x - first * kApart, at.y};
  float roomiest = -1;
  for (float reach : {1.f, 1.7f}) {
    for (engine::Vec2 d : directions) {
      const engine::Vec2 spot{at.x + d.x * kApart * reach, at.y + d.y * kAbove * reach};
      if (std::abs(spot.x) > side || spot.y > top || spot.y < kShelfLine + kAboveShelf) continue;
      float room = std::numeric_limits<float>::max();
      if (board)
        for (engine::GameObject* other : board->gameObject()->children()) {
          if (other == moved || other == stays || other->IsDestroyPending()) continue;
          const engine::Vec3 p = other->transform().Position();
          room = std::min(room, std::hypot(p.x - spot.x, p.y - spot.y));
        }
      if (room >= kRoomForIcon) return spot;
      if (room > roomiest) {
        roomiest = room;
        best = spot;
      }
    }
  }
  return best;
}

void SandboxManager::FeelMissedPair(engine::GameObject* object1, engine::GameObject* object2) {
  PlaySound(kSoundWrong);
  engine::GameObject* moved = object1 == dropped_.get() ? object1 : object2;
  engine::GameObject* stays = moved == object1 ? object2 : object1;
  for (engine::GameObject* icon : {object1, object2}) engine().tweens.Kill(icon, true);
  ShakeSideways(stays, stays, kPairShake);
  const engine::Vec3 m = moved->transform().Position(), t = stays->transform().Position();
  if (std::abs(m.x - t.x) >= kApart || std::abs(m.y - t.y) >= kAbove) {
    ShakeSideways(moved, moved, kPairShake);
    return;
  }
  // On its way it starts no craft with what it passes: its drop has been answered.
  if (auto* selected = moved->GetComponent<SandboxIcon>()) {
    selected->isSelected = false;
    selected->time = 0;
  }
  const engine::Vec2 to = NudgeSpot(moved, stays);
  engine::Ref<engine::GameObject> shaken(moved);
  engine().tweens.MoveY(moved, to.y, kNudgeTime).SetEase(engine::Ease::OutCubic);
  engine().tweens.MoveX(moved, to.x, kNudgeTime).SetEase(engine::Ease::OutCubic).OnComplete([shaken] {
    if (shaken) ShakeSideways(shaken.get(), shaken.get(), kPairShake);
  });
}

}  // namespace game
