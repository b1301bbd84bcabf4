#pragma once
// The one base of a scene's controller: reachable through Instance() while it lives. A second
// live one destroys its object when it wakes; a controller whose scene started without the
// boot scene's application object logs that and stays out. Either way its hooks do nothing.
#include <string>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class BootScene;
BootScene* LiveBootScene();

template <class Controller>
class SceneController : public engine::Behaviour {
 public:
  static Controller* Instance() { return instance_; }

  // Ends the controller's time as Instance(), after its own TearDown.
  void OnDestroy() final {
    if (!IsRegistered()) return;
    TearDown();
    instance_ = nullptr;
  }

 protected:
  // First thing in Awake; true when this one is now the controller and Awake may go on.
  bool Register() {
    if (DestroyedAsDuplicate()) return false;
    instance_ = static_cast<Controller*>(this);
    return true;
  }
  // The same for a scene that cannot run without the boot scene's application object;
  // `scene` names it in the log when that is missing.
  bool RegisterNeedingBoot(const char* scene) {
    if (DestroyedAsDuplicate()) return false;
    if (!LiveBootScene()) {
      engine::LogError(std::string("the ") + scene + " scene needs the boot scene's application object");
      return false;
    }
    return Register();
  }
  bool IsRegistered() const { return instance_ == this; }
  // What the controller undoes when it goes (tweens of its scene, delayed calls).
  virtual void TearDown() {}

 private:
  bool DestroyedAsDuplicate() {
    if (!instance_ || instance_ == this) return false;
    engine().Destroy(gameObject());
    return true;
  }
  static inline Controller* instance_ = nullptr;
};

}  // namespace game
