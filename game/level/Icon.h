#pragma once
// One draggable item icon of a level slot (made from the icon template).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Icon : public engine::Behaviour {
 public:
  // Radius of the circle an available icon is picked up and detected by (canvas units).
  static constexpr float kColliderRadius = 50;

  engine::Ref<engine::Text> label;    // the item's display name
  engine::Ref<engine::Image> icon;    // the item's picture
  engine::Ref<engine::Image> stroke;  // the template's outline; the level never changes it
  int id = 0;                         // slot index
  float startX = 0, startY = 0;       // slot position the icon returns to

  // A copy of the template finds its own parts by name.
  void Awake() override;
  // Shows the item's picture ("icons/" + label) on `image`.
  static void ShowPicture(engine::Image* image, const std::string& label);
};

// View of one description entry (name and description); filled by no level logic.
class DictItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> item;
  engine::Ref<engine::Text> desc;
};

}  // namespace game
