#pragma once
// Where an object is on the screen, as scripts see it.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}

namespace app {

// The object's rectangle (or, for a zero-size object, its sprite's drawn rectangle) as an
// axis-aligned box in screen pixels: x, y of the top-left corner, y down.
engine::Rect ScreenRectOf(const engine::GameObject& object);
// The centre of that rectangle: where `tap NAME` presses.
engine::Vec2 ScreenCentreOf(const engine::GameObject& object);
// A point given in canvas units from the top-left corner of the layout (the safe screen's
// 720-unit column; a negative coordinate counts from its right or bottom edge), in screen
// pixels: the same spot of a scene on a screen of any size.
engine::Vec2 ScreenPointOfLayout(const engine::Engine& engine, engine::Vec2 units);

}  // namespace app
