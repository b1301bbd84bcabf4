#pragma once
// The view of one item (its picture and its display name), shared by the collection's
// entries and the sandbox's shelf slots and board icons. Its references follow a copy made
// from a template, so every entry shows its own picture and name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/Text.h"

namespace game {

class ItemCollection : public engine::Behaviour {
 public:
  engine::Image* img() const { return img_.Get(gameObject()); }
  engine::Text* label() const { return label_.Get(gameObject()); }
  void SetViews(engine::Image* picture, engine::Text* name) {
    img_.Set(picture, gameObject());
    label_.Set(name, gameObject());
  }

  // Shows the item's picture ("icons/" + label) or the blank of an item not yet found.
  void ShowPicture(const std::string& itemLabel, bool found);
  // Shows the display name.
  void ShowName(const std::string& name);

 private:
  engine::SubtreeRef<engine::Image> img_;
  engine::SubtreeRef<engine::Text> label_;
};

// The view on `object` or one of its children (an entry made from a template), or null.
ItemCollection* FindItemView(engine::GameObject* object);

}  // namespace game
