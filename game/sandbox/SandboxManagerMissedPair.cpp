// A pair that makes nothing is felt: the wrong sound, the two icons nudged apart so their
// names do not print over each other, then a short shake of both.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/parts/Shake.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
// Centres this far apart (world units) keep two names (170 canvas units wide) clear.
constexpr float kApart = 1.45f;
// How near the screen's side an icon may be pushed (half an icon and a little).
constexpr float kSideMargin = 0.55f;
constexpr float kNudgeTime = 0.2f;
constexpr float kPairShake = 12;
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

void SandboxManager::FeelMissedPair(engine::GameObject* object1, engine::GameObject* object2) {
  PlaySound("sounds/wrong");
  const float x1 = object1->transform().Position().x, x2 = object2->transform().Position().x;
  float mid = (x1 + x2) / 2;
  if (std::abs(x1 - x2) < kApart) {
    const float side = std::max(engine().ScreenToWorld({0, 0}).x * -1.f - kSideMargin, kApart / 2);
    mid = std::clamp(mid, -side + kApart / 2, side - kApart / 2);
    // The dropped icon keeps the side it came down on; exactly on top, it goes left.
    const float dir = x1 > x2 ? 1.f : -1.f;
    const float to1 = mid + dir * kApart / 2, to2 = mid - dir * kApart / 2;
    for (auto [icon, to] : {std::pair{object1, to1}, std::pair{object2, to2}}) {
      engine().tweens.Kill(icon, true);
      engine::Ref<engine::GameObject> shaken(icon);
      engine().tweens.MoveX(icon, to, kNudgeTime).SetEase(engine::Ease::OutCubic).OnComplete([shaken] {
        if (shaken) ShakeSideways(shaken.get(), shaken.get(), kPairShake);
      });
    }
  } else {
    for (engine::GameObject* icon : {object1, object2}) {
      engine().tweens.Kill(icon, true);
      ShakeSideways(icon, icon, kPairShake);
    }
  }
}

}  // namespace game
