#pragma once
// The one property of one object that a tween drives.
#include <cstdint>

namespace engine {

class GameObject;

enum class TweenProperty : uint8_t {
  LocalX,
  LocalY,
  LocalZ,  // local position (measured from the parent's anchor point)
  WorldX,
  WorldY,
  WorldZ,  // world position
  Scale,   // uniform: all three axes alike (read from x)
  ScaleX,
  ScaleY,
  RotationZ,  // degrees, counter-clockwise; no wrapping
  Opacity,    // the object's own opacity
  Custom,     // a getter/setter pair
};

// Reads and writes a built-in property (not Custom).
float ReadProperty(const GameObject& object, TweenProperty property);
void WriteProperty(GameObject& object, TweenProperty property, float value);

}  // namespace engine
