/*
 * Brings a shelf item into view and draws the eye to it. Reveal starts a single coroutine,
 * stopping any earlier one so that two never steer the scroll position at once; it glides first
 * and pulses afterwards.
 */
#include "game/sandbox/ShelfReveal.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {
constexpr int kRows = 2;  // the shelf's columns hold two items, in reading order
}

engine::RecyclingList* ShelfReveal::List() const { return gameObject()->GetComponent<engine::RecyclingList>(); }

void ShelfReveal::Reveal(int index, const std::string& label) {
  if (index < 0) return;
  StopAllCoroutines();
  StartCoroutine(GlideAndPulse(index, label));
}

// The label is taken by value because the coroutine runs on after Reveal's caller has returned.
engine::Routine ShelfReveal::GlideAndPulse(int index, std::string label) {
  engine::RecyclingList* list = List();
  engine::ScrollView* scroll = list ? list->scrollView() : nullptr;
  if (!scroll) co_return;
  // Items 4 and 5 both fall in column 2.
  const int column = index / kRows;
  scroll->StopMovement();
  const float from = scroll->horizontalNormalizedPosition();
  const float to = list->NormalizedPositionFor(column);
  const float glide = engine().motion.Glide(kGlideTime);
  for (float t = 0; t < glide;) {
    co_await engine::NextFrame();
    t += engine().time.deltaTime;
    const float k = std::min(1.f, t / glide);
    // Fast at first, then slowing: halfway through the time, 0.75 of the distance is covered.
    const float eased = 1 - (1 - k) * (1 - k);
    if (!scroll->IsDragging()) scroll->SetHorizontalNormalizedPosition(from + (to - from) * eased);
  }
  engine::GameObject* view = list->ViewFor(column);
  engine::GameObject* icon = view ? view->FindDeep("scroll_" + label) : nullptr;
  if (!icon || engine().motion.reduced) co_return;  // calm motion: shown, not pulsed
  engine().tweens.Kill(icon);
  // A pulse cut short may have left the icon enlarged.
  icon->transform().localScale = {1, 1, 1};
  // Four yoyo legs, up and down twice, end back at normal size after 0.72 s.
  engine().tweens.Scale(icon, kPulseScale, 0.18f).SetEase(engine::Ease::OutSine).SetLoops(4, engine::LoopType::Yoyo);
}

}  // namespace game
