#pragma once
// Where the screen's unsafe edges (notch, rounded corners, system bars) come from: the
// --safe-area flag in canvas units (tests, the desktop), or the platform: the page's
// env(safe-area-inset-*) in the browser, the window insets the activity reports on Android.
// SDL 2 has no safe-area call of its own, so the platform pushes them here.
#include <optional>

#include "engine/core/CanvasMetrics.h"

namespace app {

// The platform's latest insets as fractions of the window's width (left, right) and height
// (top, bottom). Callable from any thread.
void SetPlatformSafeFractions(engine::Insets fractions);
engine::Insets PlatformSafeFractions();

// The insets in screen pixels for a screen of `width` x `height` pixels: the flag's when
// given, otherwise the platform's.
engine::Insets SafeInsetsInPixels(const std::optional<engine::Insets>& flagUnits, int width, int height);

}  // namespace app
