#pragma once
// One world map: each time it is shown it marks the reached level pins and lays a paper
// note with the level number under each of them; the levels ahead show their numbers too.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class ScrollWorld : public engine::Behaviour {
 public:
  // Offsets of a note's picture and number below its pin, in scene units.
  static constexpr float kNoteDrop = 0.42f;
  static constexpr float kNumberDrop = 0.72f;
  static constexpr float kNumberSize = 26;
  // A level not reached has no note: its number hangs just under its pin's point.
  static constexpr float kLockedNumberDrop = 0.38f;

  engine::Ref<engine::GameObject> rect;        // its direct children are the pins "1".."N"
  engine::Ref<engine::GameObject> canvasPage;  // receives the notes; rebuilt at every build
  // Receives the level numbers, over every pin so that no neighbour hides one; without it
  // they go with their notes.
  engine::Ref<engine::GameObject> canvasNumbers;

  void OnEnable() override;
  // Rebuilds the pins' states and the notes from the current world's progress.
  void Build();
  // One paper note: the picture "game/" + image and the number `id` below it, at a pin's
  // world position.
  void ShowMapPage(const std::string& id, const std::string& image, float x, float y, float z);
  // The number of a level not reached yet, under its pin, light on the map.
  void ShowLockedNumber(const std::string& id, float x, float y, float z);

  // An endless scale pulse: elastic out to scaleMax, then sine out to scaleMin, and again.
  void Expand(engine::GameObject* h, float time, float scaleMax, float scaleMin);
  void Shrink(engine::GameObject* h, float time, float scaleMax, float scaleMin);

 private:
  void Clear(engine::GameObject* layer);
  // A level number at a pin's world position, in the numbers' layer.
  engine::Text* AddNumber(const std::string& id, float x, float y, float z, float drop);
};

}  // namespace game
