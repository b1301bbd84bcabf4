// Tap-tap: playing without dragging. A tapped icon waits, ringed and lifted; a tap on the
// anvil sends it there, and its arrival is tested exactly like a release there.
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"

namespace game {
namespace {
// Seconds a tapped icon takes to reach the anvil (shorter while motion is reduced).
constexpr float kTapGlide = 0.25f;
// The dropped icon lands this close to the anvil centre (world units), well inside the
// anvil query, wherever on the anvil's picture the tap was.
constexpr float kTapDropReach = 0.5f;
}  // namespace

bool GameManager::OnAnvilImage(engine::Vec2 world) const {
  engine::GameObject* a = anvil ? anvil->gameObject() : nullptr;
  if (!a) return false;
  engine::Vec2 local = a->transform().WorldToLocal().Apply(world);
  engine::Vec2 half = a->transform().Size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return false;
  // The anvil's body is an ellipse inside its picture; the corners are sky.
  float u = local.x / half.x, v = local.y / half.y;
  return u * u + v * v <= 1;
}

bool GameManager::OnTap(engine::Collider2D* tapped, engine::Vec2 world) {
  engine::GameObject* icon = tapped ? tapped->gameObject() : nullptr;
  engine::GameObject* waiting = selection_.selected();
  if (icon && icon == waiting) {
    selection_.Clear();
  } else if (waiting && OnAnvilImage(world)) {
    // Icons lying on the anvil are part of it here: the tap means "put it there".
    GlideToAnvil(waiting, world);
    selection_.Clear();  // after the glide's start, which drops the icon's running tweens
    return true;
  } else if (icon) {
    Icon* view = icon->GetComponent<Icon>();
    selection_.Select(icon, view && view->icon ? view->icon->gameObject() : nullptr);
  } else {
    selection_.Clear();
  }
  return false;
}

void GameManager::GlideToAnvil(engine::GameObject* icon, engine::Vec2 world) {
  engine::Vec2 centre = AnvilCentre();
  engine::Vec2 away = world - centre;
  float distance = away.Length();
  if (distance > kTapDropReach) away = away * (kTapDropReach / distance);
  engine::Vec2 to = centre + away;
  float time = engine().motion.Glide(kTapGlide);
  engine().tweens.Kill(icon);
  engine().tweens.MoveX(icon, to.x, time).SetEase(engine::Ease::OutSine);
  engine::Ref<engine::Collider2D> dropped(icon->GetComponent<engine::Collider2D>());
  // Taking the icon up on its way kills the glide, and with it the drop.
  engine().tweens.MoveY(icon, to.y, time).SetEase(engine::Ease::OutSine).OnComplete([this, dropped] {
    if (!dropped) return;
    if (isTutorial)
      DropIconTutorial(dropped.get());
    else
      DropIcon(dropped.get());
  });
}

}  // namespace game
