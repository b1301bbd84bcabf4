/*
 * Keeps a clamped 0..1 value and shows it by moving the anchors of the fill and handle along the
 * slider's axis. Presses and drags reach PointerAt, which turns a world point into a fraction and
 * passes it on like a direct set. The setters meet in Set, which stores the value, refreshes the
 * visuals and only then tells listeners, so a listener finds the objects already in place.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {
// Value changes smaller than this are rounding noise (a scroll view echoing the value back).
constexpr float kValueEpsilon = 1e-6f;
}  // namespace

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Clamp01(v);
  if (std::fabs(v - value_) <= kValueEpsilon) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

GameObject* Slider::fill() const {
  if (GameObject* f = fill_.Get(gameObject())) return f;
  return gameObject() ? gameObject()->FindDeep("Fill") : nullptr;
}

GameObject* Slider::handle() const {
  if (GameObject* h = handle_.Get(gameObject())) return h;
  return gameObject() ? gameObject()->FindDeep("Handle") : nullptr;
}

bool Slider::IsInteractable() const { return interactable && InteractableInParents(gameObject()); }

void Slider::UpdateVisuals() {
  if (!gameObject()) return;
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  if (GameObject* f = fill()) {
    Transform& t = f->transform();
    // Anchors are fractions of the parent, so at 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
    // reversed.
    SetAxis(t.anchorMin, axis, reversed ? 1 - value_ : 0);
    SetAxis(t.anchorMax, axis, reversed ? 1 : value_);
    // With no extra size and no offset on this axis, the anchors alone decide where the fill ends.
    SetAxis(t.sizeDelta, axis, 0);
    Vec3& p = t.localPosition;
    (axis == 0 ? p.x : p.y) = 0;
  }
  if (GameObject* h = handle()) {
    Transform& t = h->transform();
    float at = reversed ? 1 - value_ : value_;
    SetAxis(t.anchorMin, axis, at);
    SetAxis(t.anchorMax, axis, at);
  }
}

bool Slider::HitsPointer(Vec2 local) const { return transform().LocalRect().Contains(local); }

void Slider::OnInitializeDrag(PointerEvent& e) {
  if (IsInteractable()) e.useDragThreshold = false;
}

void Slider::PointerAt(Vec2 world) {
  if (!IsInteractable()) return;
  Vec2 local = transform().WorldToLocal().Apply(world);
  Rect r = transform().LocalRect();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float length = vertical ? r.h : r.w;
  // A slider without length would divide by zero below.
  if (length <= 0) return;
  // With r.x = -50, r.w = 200 and local.x = 0 this gives 0.25, or 0.75 once reversed; drags past
  // an end are clamped in Set.
  float t = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  SetValue(reversed ? 1 - t : t);
}

}  // namespace engine
