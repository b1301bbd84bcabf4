/*
 * Turns pointer events into a pressed scale and a click, and dims the target graphic while the
 * button or a parent blocks interaction. RefreshLook runs only when called, so the dimming follows
 * a parent's change only after another call.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) SetPressed(false);
  RefreshLook();
}

bool Button::IsInteractable() const { return interactable_ && InteractableInParents(gameObject()); }

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.Get(gameObject())) return g;
  return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // Lifts the limit from the old graphic, which would otherwise stay dimmed after the switch.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetOpacityLimit(1);
  target_.Set(graphic, gameObject());
  RefreshLook();
}

Image* Button::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Button::Click() {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::RefreshLook() {
  if (!gameObject()) return;
  if (Graphic* g = targetGraphic()) g->SetOpacityLimit(IsInteractable() ? 1.f : disabledOpacity);
}

bool Button::HitsPointer(Vec2 local) const { return transform().LocalRect().Contains(local); }

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEvent&) {
  // Checked before the tap is announced; Click checks again, since a listener may have disabled
  // the button.
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  if (announcesTap) engine().events.buttonTapped.Invoke(*this);
  Click();
}

void Button::SetPressed(bool pressed) {
  if (pressed_ == pressed || !gameObject()) return;
  pressed_ = pressed;
  Vec3& scale = transform().localScale;
  if (pressed) {
    // With a scale of 1 and a pressScale of 0.9, the button shrinks to 0.9 and returns to 1 on
    // release. z is left alone.
    restScale_ = scale;
    pressedScale_ = {scale.x * pressScale, scale.y * pressScale, scale.z};
    scale = pressedScale_;
  } else if (scale == pressedScale_) {
    scale = restScale_;  // untouched meanwhile; a tween that took over keeps its value
  }
}

}  // namespace engine
