#pragma once
// Routes the primary pointer to UI controls each frame: taps to buttons (press and release
// over the same usable button), drags to sliders and scroll views. A drag that starts on a
// button inside a scroll view scrolls and cancels the tap once it moves past a threshold.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Button;
class ScrollView;
class Slider;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // How far (canvas units, 1280 = screen height) the pointer moves before a press on a
  // scroll view's content becomes a drag.
  float dragThreshold = 12;

  // Called once per frame after input has been read.
  void Process();

  // True when the pointer is over something that takes pointer input (a button, a panel's
  // background, any image with raycastTarget).
  bool IsPointerOverUI() const;
  // The topmost object taking pointer input under a screen point, or null.
  GameObject* RaycastScreen(Vec2 screen) const;
  // Scene roots in drawing order (canvas sorting order, then creation order).
  std::vector<GameObject*> DrawOrder() const;

 private:
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);
  void Reset();

  Engine& engine_;
  bool tracking_ = false;
  Vec2 pressScreen_;
  Ref<Button> button_;
  Ref<Slider> slider_;
  Ref<ScrollView> scrollCandidate_;
  Ref<ScrollView> dragging_;
};

}  // namespace engine
