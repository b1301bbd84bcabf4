#pragma once
// Routes input to UI components each frame. The primary pointer goes to the handlers found
// by walking up from the object it hits (PointerHandlers.h): down and up to the first down
// handler, a tap to the first click handler when press and release hit it, a move past the
// threshold to the first drag handler that claims it, which cancels the tap. The back key
// goes to the topmost open back-key handler (BackKeyHandler.h).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button;
class Engine;
class GameObject;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // How far (canvas units, 720 = a portrait screen's width) the pointer moves before a press becomes
  // a drag.
  float dragThreshold = 12;

  // A player's tap clicked this button (not a click from code); the game's tap sound
  // listens here. Buttons with `announcesTap` off are left out.
  Event<Button&> buttonTapped;

  // Called once per frame after input has been read.
  void Process();

  // The pointer went up this frame without ever having moved past the drag threshold since
  // it went down: a tap, for code that reads the pointer itself rather than through handlers.
  bool ReleasedAsTap() const;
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
  // Past the threshold: hands the press to the drag handler that takes it, if any.
  void StartDrag();
  // Ends the drag and the press for their handlers (a new press, a release).
  void EndPress();
  void MoveTo(Vec2 screen);

  Engine& engine_;
  bool tracking_ = false;
  bool dragDecided_ = false;  // this press has been offered as a drag once
  PointerEvent event_;
  Ref<GameObject> pressed_;
  Ref<Behaviour> down_, click_, drag_;
};

}  // namespace engine
