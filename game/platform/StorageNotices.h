#pragma once
// What the player is told about the game data while playing: that progress cannot be
// saved (and why), and that damaged saved progress was set aside. A canvas of its own, kept
// across scene loads and drawn above every scene, so a notice shows in whichever scene is up.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "game/boot/StorageNoticeSink.h"
#include "game/database/StorageProblem.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game::platform {

// Above the scenes, below the services' dialogs (an ad or the consent form covers it).
inline constexpr int kStorageSortingOrder = 990;

class StorageNotices : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  // Creates the canvas "storageCanvas" once per engine; returns its notices.
  static StorageNotices* Install(engine::Engine& engine);
  // The notices of this engine, or nullptr before Install.
  static StorageNotices* Find(engine::Engine& engine);
  // Installs the notices and returns the boot's way of showing them.
  static StorageNoticeSink InstallSink(engine::Engine& engine);

  // Shows the cannot-save panel with the reason (None hides it).
  void ShowCannotSave(StorageProblem problem);
  void HideCannotSave();
  // Tells the player that damaged saved progress was kept aside as `keptAs` (a file name).
  void ShowDamaged(const std::string& keptAs);

  bool IsOpenForBackKey() const override;
  void OnBackKey() override;

 private:
  void Build(engine::GameObject* canvas);

  engine::Ref<engine::GameObject> cannotSave_;
  engine::Ref<engine::Text> cannotSaveText_;
  engine::Ref<engine::GameObject> damaged_;
  engine::Ref<engine::Text> damagedText_;
};

// The interface text that says why progress cannot be saved.
std::string CannotSaveTextId(StorageProblem problem);

}  // namespace game::platform
