/*
 * Keeps a panel's opacity on its object and answers, by walking up the ancestors, whether an
 * enabled panel switches input off.
 */
#include "engine/ui/FadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

float FadingPanel::opacity() const { return gameObject()->opacity; }
void FadingPanel::SetOpacity(float value) { gameObject()->opacity = value; }

void FadingPanel::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Buttons below do not watch the panel, so a change has to be passed on to them here.
  for (Button* b : gameObject()->GetComponentsInChildren<Button>(true)) b->RefreshLook();
}

bool InteractableInParents(const GameObject* object) {
  // Starts at the object itself. One enabled panel that is off decides, whatever panels nearer the
  // object say; a null object gives true.
  for (const GameObject* o = object; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* p = dynamic_cast<const FadingPanel*>(c.get()); p && p->enabled() && !p->interactable())
        return false;
  return true;
}

bool BlocksRaycastsInParents(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* p = dynamic_cast<const FadingPanel*>(c.get()); p && p->enabled() && !p->blocksRaycasts)
        return false;
  return true;
}

}  // namespace engine
