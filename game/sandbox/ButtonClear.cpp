/*
 * Clears the board in two stages: staggered tweens make the icons vanish, then a coroutine
 * destroys them once the last tween is over.
 */
#include "game/sandbox/ButtonClear.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonClear::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.AddListener(this, [this] { Clear(); });
}

void ButtonClear::Clear() {
  if (!board) return;
  const std::vector<engine::GameObject*> icons = board->gameObject()->children();
  int n = static_cast<int>(icons.size());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* icon = icons[static_cast<size_t>(i)];
    // Stops a vanishing icon from catching the pointer.
    if (!icon->GetComponent<engine::FadingPanel>())
      icon->AddComponent<engine::FadingPanel>()->blocksRaycasts = false;
    float delay = static_cast<float>(i) * 0.05f;
    engine().tweens.Fade(icon, 0, 0.1f).SetDelay(delay);
    engine().tweens.Scale(icon, 0.5f, 0.1f).SetDelay(delay);
  }
  // Icon i finishes at 0.05 * i + 0.1 seconds. For ten icons the last ends at 0.55, well before
  // the destruction at 1.2.
  StartCoroutine(DestroyIcon(static_cast<float>(n) * 0.1f + 0.2f));
}

engine::Routine ButtonClear::DestroyIcon(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The board may have gone during the wait.
  if (!board) co_return;
  // A copy, so destroying icons cannot disturb the list being walked.
  const std::vector<engine::GameObject*> icons = board->gameObject()->children();
  for (auto it = icons.rbegin(); it != icons.rend(); ++it) engine().Destroy(*it);
}

}  // namespace game
