#pragma once
// Where an object is on the screen, as scripts see it.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace app {

// The object's rectangle (or, for a zero-size object, its sprite's drawn rectangle) as an
// axis-aligned box in screen pixels: x, y of the top-left corner, y down.
engine::Rect ScreenRectOf(const engine::GameObject& object);
// The centre of that rectangle: where `tap NAME` presses.
engine::Vec2 ScreenCentreOf(const engine::GameObject& object);

}  // namespace app
