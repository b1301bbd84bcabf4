#pragma once
// Generic components used by every scene: show or hide a panel, load a scene, spin a loader.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"

namespace game {

// The button a control works: `btn` when the scene wired one, else the one on the control's
// own object (then remembered in `btn`).
engine::Button* ButtonOf(engine::Behaviour* owner, engine::Ref<engine::Button>& btn);

// Each tap of `button` hands the scene's live controller to `action`; without one (its scene
// is going) the tap does nothing.
template <class Controller, class Action>
void OnTapController(engine::Behaviour* owner, engine::Button* button, Action action) {
  if (!button) return;
  button->onClick.AddListener(owner, [action] {
    if (Controller* controller = Controller::Instance()) action(*controller);
  });
}
template <class Controller, class Action>
void OnTapController(engine::Behaviour* owner, engine::Ref<engine::Button>& btn, Action action) {
  OnTapController<Controller>(owner, ButtonOf(owner, btn), std::move(action));
}

// A click fades the panel out over 0.1 s, then deactivates it.
class ButtonHideCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> canvas;
  void Start() override;
};

// A click activates the panel and fades it in over 0.1 s.
class ButtonShowCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> canvas;
  void Start() override;
};

// The back key closes the panel this sits on (at once) while it is the topmost open one.
class HideCanvasOnBack : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  void OnBackKey() override;
};

// The back key taps `btn` while this object is the topmost open one (a claim that must not
// be lost by leaving its panel).
class ButtonOnBack : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  engine::Ref<engine::Button> btn;
  void OnBackKey() override;
};

// A click loads the scene with build index `scene` in the background.
class ButtonLoadScene : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  int scene = 0;
  void Start() override;
};

// A spinner: turns by -360 degrees every 2.5 s while shown. On a loading overlay it also
// keeps the back key from the scene below while shown: a scene is on its way.
class Loader : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  engine::Ref<engine::Image> loader;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackKey() override {}
};

}  // namespace game
