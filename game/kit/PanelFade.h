#pragma once
// Showing and hiding fading panels: the one fade every scene's panels and panel buttons use.
namespace engine {
class FadingPanel;
}

namespace game {

inline constexpr float kPanelFadeTime = 0.1f;

// Activates the panel and fades it in over `time`; a fade still running on it is dropped.
void ShowPanel(engine::FadingPanel* panel, float time = kPanelFadeTime);
// Fades the panel out over `time`, then deactivates it; a fade still running is dropped.
void HidePanel(engine::FadingPanel* panel, float time = kPanelFadeTime);
// Deactivates the panel and clears its opacity at once.
void ClosePanelNow(engine::FadingPanel* panel);
// The back key's exit panel: opens it with its fade, or closes an open one at once.
void TogglePanel(engine::FadingPanel* panel);

}  // namespace game
