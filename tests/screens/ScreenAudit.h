#pragma once
// What a player would call broken on one frame: a control they cannot reach (outside the
// safe screen, or hidden under something else that takes the tap), a text too small to read
// or spilling out of its box, a band across the screen that stops short of its sides, screen
// the frame leaves unpainted.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
namespace render {
class OffscreenScreen;
class SdlPainter;
}  // namespace render
}  // namespace engine

namespace screens {

struct ScreenFault {
  std::string kind;    // "outside", "covered", "small text", "text overflow", "short band", "unpainted"
  std::string object;  // the object's path ("" for the screen itself)
  std::string detail;  // what was measured

  std::string ToString() const;
};

struct AuditRules {
  engine::Rect safe;           // screen pixels nothing tappable or readable may leave
  float minTextSize = 22;      // canvas units, as drawn after shrinking to fit
  bool checkPaint = true;      // draw the frame to look for unpainted screen (the costly part)
};

// Every fault of the frame the engine shows now. With `checkPaint` it draws the frame on
// `screen` through `painter` twice, over two different underlays, to find what the frame
// leaves unpainted.
std::vector<ScreenFault> AuditScreen(engine::Engine& engine, engine::render::SdlPainter& painter,
                                     engine::render::OffscreenScreen& screen, const AuditRules& rules);

}  // namespace screens
