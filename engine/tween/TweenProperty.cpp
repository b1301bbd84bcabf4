/*
 * Maps each built-in property to a field of the object or its transform, once for reading a
 * tween's start value and once for writing its new values, so both switches must agree on the
 * field.
 */
#include "engine/tween/TweenProperty.h"

#include "engine/core/GameObject.h"

namespace engine {

float ReadProperty(const GameObject& object, TweenProperty property) {
  const Transform& t = object.transform();
  switch (property) {
    case TweenProperty::LocalX:
      return t.localPosition.x;
    case TweenProperty::LocalY:
      return t.localPosition.y;
    case TweenProperty::LocalZ:
      return t.localPosition.z;
    case TweenProperty::WorldX:
      return t.Position().x;
    case TweenProperty::WorldY:
      return t.Position().y;
    case TweenProperty::WorldZ:
      return t.Position().z;
    // An uneven scale is judged by x alone: (2, 1, 1) reads as 2.
    case TweenProperty::Scale:
    case TweenProperty::ScaleX:
      return t.localScale.x;
    case TweenProperty::ScaleY:
      return t.localScale.y;
    case TweenProperty::RotationZ:
      return t.localRotation;
    case TweenProperty::Opacity:
      return object.opacity;
    // Custom tweens go through their own getter, so this case just gives 0.
    case TweenProperty::Custom:
      break;
  }
  return 0;
}

void WriteProperty(GameObject& object, TweenProperty property, float value) {
  Transform& t = object.transform();
  // Changes one world axis and keeps the other two by reading the whole position first: with (3,
  // 4, 5), writing 10 to y sets (3, 10, 5).
  auto world = [&t](float Vec3::*axis, float v) {
    Vec3 p = t.Position();
    p.*axis = v;
    t.SetPosition(p);
  };
  switch (property) {
    case TweenProperty::LocalX:
      t.localPosition.x = value;
      break;
    case TweenProperty::LocalY:
      t.localPosition.y = value;
      break;
    case TweenProperty::LocalZ:
      t.localPosition.z = value;
      break;
    case TweenProperty::WorldX:
      world(&Vec3::x, value);
      break;
    case TweenProperty::WorldY:
      world(&Vec3::y, value);
      break;
    case TweenProperty::WorldZ:
      world(&Vec3::z, value);
      break;
    // Sets y and z too, so the first write evens out a scale that differed between axes.
    case TweenProperty::Scale:
      t.localScale = {value, value, value};
      break;
    case TweenProperty::ScaleX:
      t.localScale.x = value;
      break;
    case TweenProperty::ScaleY:
      t.localScale.y = value;
      break;
    case TweenProperty::RotationZ:
      t.localRotation = value;
      break;
    case TweenProperty::Opacity:
      object.opacity = value;
      break;
    case TweenProperty::Custom:
      break;
  }
}

}  // namespace engine
