#pragma once
// The application object: created with the boot scene, alive for the whole run. It owns
// the database access, the run state the scenes hand to each other, the music and the
// platform services.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/boot/BootSceneDatabase.h"

namespace engine {
class GameObject;
}

namespace game {

// Scene build indices.
enum SceneIndex : int { kSceneBoot = 0, kSceneMenu = 1, kSceneLevel = 2, kSceneCollection = 3, kSceneSandbox = 4 };

class BootScene : public engine::Behaviour, public BootSceneDatabase {
 public:
  static BootScene* Instance() { return instance_; }

  // Scene settings.
  engine::Ref<engine::GameObject> loaderBar;
  engine::Ref<engine::GameObject> errorPanel;  // shown when no database can be opened
  std::string shippedDatabasePath;
  std::string workingDatabasePath;
  std::string musicClip = "sounds/music";

  // Run state.
  int currentLevel = -1;
  std::array<float, 3> scrollViewPosition{1, 1, 1};
  std::string onChangeSceneAction;
  int rodo = 1;
  // Where the boot goes instead of the menu (automation: start straight in a level).
  std::function<void(BootScene&)> afterBoot;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int GetCurrentlevel() const { return currentLevel; }
  void SetCurrentlevel(int level) { currentLevel = level; }
  void SetScrollViewPosition(float position, int pos);
  float GetScrollViewPosition(int pos) const;
  void SetOnChangeSceneAction(const std::string& action) { onChangeSceneAction = action; }
  const std::string& GetOnChangeSceneAction() const { return onChangeSceneAction; }
  void SetRODO(int r);

  void PlayBackgroundMusic();
  void StopBackgroundMusic();

  // Start-up steps.
  void GetLanguage();
  void GetAudio();
  void SetSafeCodes();

  // ---- platform services (ads, consent, analytics, review, online core) ----
  void StartAnalytics();
  void StartAds();
  void RequestRewarded(bool isSandbox);
  void ShowRewarded();
  void LogLevelStart(int levelNumber, int world);
  void LogLevelEnd(int levelNumber, int world);
  // Screen-view event with the content type ("level", "menu", "sandbox").
  void LogScreenView(const std::string& contentType);
  void GetRate();
  // ---- end of platform services ----

 private:
  engine::Routine UpdateDB();
  engine::Routine LoadMenu();
  engine::Routine Localization();
  void ShowDatabaseError();

  static inline BootScene* instance_ = nullptr;
  bool databaseReady_ = false;
};

}  // namespace game
