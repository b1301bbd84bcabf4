#pragma once
// Showing and hiding fading panels: the one fade every scene's panels and panel buttons use.
#include "engine/tween/Ease.h"

namespace engine {
class FadingPanel;
class GameObject;
}

namespace game {

inline constexpr float kPanelFadeTime = 0.1f;
// How long a popup takes to fade in where it would have slid in (motion reduced).
inline constexpr float kPopupFadeInTime = 0.3f;

// Activates the panel and fades it in over `time`; a fade still running on it is dropped.
void ShowPanel(engine::FadingPanel* panel, float time = kPanelFadeTime);
// Fades the panel out over `time`, then deactivates it; a fade still running is dropped.
void HidePanel(engine::FadingPanel* panel, float time = kPanelFadeTime);
// A popup arriving: it slides from `fromY` to `toY` (local y) over `time` with `ease`; while
// motion is reduced it stands at `toY` at once and fades in instead. Its running tweens go.
void BringPopupIn(engine::GameObject* popup, float fromY, float toY, float time, engine::Ease ease);
// Deactivates the panel and clears its opacity at once.
void ClosePanelNow(engine::FadingPanel* panel);
// The back key's exit panel: opens it with its fade, or closes an open one at once.
void TogglePanel(engine::FadingPanel* panel);

}  // namespace game
