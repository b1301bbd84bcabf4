/*
 * Writes an item's picture and name into the view's parts, skipping a part that is absent.
 */
#include "game/parts/ItemCollection.h"

#include "engine/core/GameObject.h"

namespace game {

void ItemCollection::ShowPicture(const std::string& itemLabel, bool found) {
  if (engine::Image* picture = img()) picture->sprite = found ? "icons/" + itemLabel : "game/blank";
}

void ItemCollection::ShowName(const std::string& name) {
  if (engine::Text* text = label()) text->text = name;
}

ItemCollection* FindItemView(engine::GameObject* object) {
  // A null object is accepted and yields null.
  return object ? object->GetComponentInChildren<ItemCollection>(true) : nullptr;
}

}  // namespace game
