#pragma once
// How the UI canvas meets a screen of any shape. A portrait screen is 720 canvas units
// across and as many units high as its aspect gives (1280 at 9:16, 1600 at 9:20); a screen
// wider than 3:4 keeps 960 units of height and gains room at the sides instead.
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasMinHeight = 960;
inline constexpr float kCanvasUnitsPerWorldUnit = 128;

// Screen pixels per canvas unit (at least a tiny positive value, for an empty screen).
inline float CanvasPixelsPerUnit(int screenWidth, int screenHeight) {
  float w = static_cast<float>(std::max(screenWidth, 1)), h = static_cast<float>(std::max(screenHeight, 1));
  return std::min(w / kCanvasWidth, h / kCanvasMinHeight);
}

// The canvas in units: it always covers the whole screen.
inline Vec2 CanvasSizeFor(int screenWidth, int screenHeight) {
  float ppu = CanvasPixelsPerUnit(screenWidth, screenHeight);
  return {std::max(screenWidth, 1) / ppu, std::max(screenHeight, 1) / ppu};
}

// Margins measured inwards from each edge of a screen.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
  constexpr bool operator==(const Insets&) const = default;
  constexpr Insets operator*(float s) const { return {top * s, right * s, bottom * s, left * s}; }
};

}  // namespace engine
