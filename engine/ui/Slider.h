#pragma once
// A value from 0 to 1 shown by a fill (stretched over its parent up to the value) and an
// optional handle; dragging over the slider's rectangle sets the value.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SubtreeRef.h"

namespace engine {

class GameObject;

class Slider : public Behaviour,
               public PointerTarget,
               public PointerDownHandler,
               public InitializeDragHandler,
               public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamps to 0..1, updates the fill and handle, and tells the listeners when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  // The fill and handle objects; when unset, the children named "Fill" and "Handle".
  void SetFill(GameObject* fill) {
    fill_.Set(fill, gameObject());
    UpdateVisuals();
  }
  void SetHandle(GameObject* handle) {
    handle_.Set(handle, gameObject());
    UpdateVisuals();
  }
  GameObject* fill() const;
  GameObject* handle() const;

  // Usable now: interactable and under no panel that is not.
  bool IsInteractable() const;
  // Sets the value from a world point over the slider (what a press or drag does).
  void PointerAt(Vec2 world);

  // Pointer: its rectangle takes the pointer; the value follows the finger from the press on,
  // without waiting for the drag threshold.
  bool HitsPointer(Vec2 local) const override;
  void OnPointerDown(const PointerEvent& e) override { PointerAt(e.world); }
  void OnInitializeDrag(PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override { PointerAt(e.world); }

  void Awake() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0;
  SubtreeRef<GameObject> fill_, handle_;
};

}  // namespace engine
