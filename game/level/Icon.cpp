/*
 * Wires an icon to its own label, picture and outline, and puts an item's picture on an image
 * handed to it.
 */
#include "game/level/Icon.h"

#include "engine/core/GameObject.h"

namespace game {

void Icon::Awake() {
  auto bind = [this](auto& ref, const char* name) {
    using T = std::remove_pointer_t<decltype(ref.get())>;
    // A part that is not found leaves its ref untouched.
    if (engine::GameObject* part = gameObject()->FindDeep(name)) ref = part->GetComponent<T>();
  };
  bind(label, "label");
  bind(icon, "icon");
  bind(stroke, "stroke");
}

void Icon::ShowPicture(engine::Image* image, const std::string& label) {
  if (!image) return;
  image->sprite = "icons/" + label;
  image->color = engine::Color::White();  // the template keeps its picture invisible
}

}  // namespace game
