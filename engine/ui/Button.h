#pragma once
// A tappable control: press and release over it while it is interactable = a click. A
// press that becomes someone else's drag (a scroll view's) is no tap.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SubtreeRef.h"

namespace engine {

class Image;

class Button : public Behaviour,
               public PointerTarget,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  Event<> onClick;
  // Opacity of the target image while the button cannot be used.
  float disabledOpacity = 0.4f;
  // Scale while held down (a slight press); 1 = none.
  float pressScale = 0.95f;
  // Whether a tap is told to EventSystem::buttonTapped (off for a button with a sound of its own).
  bool announcesTap = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Usable now: interactable itself and under no panel that is not.
  bool IsInteractable() const;

  // The graphic that shows the state; the Image on the button's own object when unset.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The target as an image (null when it is something else), for changing its sprite.
  Image* image() const;

  // Runs the click listeners (what a tap does; scripts may call it too).
  void Click();

  // Re-applies the disabled look (after a panel above changed).
  void RefreshLook();

  // Shows the held-down look (the pointer holds the button down).
  void SetPressed(bool pressed);
  bool pressed() const { return pressed_; }

  // Pointer: its rectangle takes the pointer; held down it shows pressed; a tap clicks it
  // while it is usable.
  bool HitsPointer(Vec2 local) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

  void Awake() override { pressed_ = false; }  // a copy of a held button starts released
  void OnEnable() override { RefreshLook(); }
  void OnDisable() override { SetPressed(false); }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Vec3 restScale_{1, 1, 1};
  Vec3 pressedScale_{1, 1, 1};
  SubtreeRef<Graphic> target_;
};

}  // namespace engine
