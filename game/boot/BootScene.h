#pragma once
// The application object: created with the boot scene, alive for the whole run. It owns
// the database access, the run state the scenes hand to each other, the music and the
// platform services.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/services/ConsentService.h"
#include "engine/services/ReviewService.h"
#include "engine/services/RewardedAd.h"
#include "game/boot/BootSceneDatabase.h"
#include "game/boot/SceneController.h"
#include "game/boot/StorageNoticeSink.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BootScene;

// Scene build indices.
enum SceneIndex : int {
  kSceneBoot = 0,
  kSceneMenu = 1,
  kSceneLevel = 2,
  kSceneCollection = 3,
  kSceneSandbox = 4
};

// What the boot scene's builder wires, and where the game's data and music are.
struct BootView {
  engine::Ref<engine::GameObject> loaderBar;
  engine::Ref<engine::GameObject> errorPanel;  // shown when no database can be opened
  engine::Ref<engine::Text> errorMessage;      // on errorPanel: what went wrong
  engine::Ref<engine::Text> errorNote;         // on errorPanel: where damaged progress was kept
  StorageNoticeSink storageNotices;            // how the player hears of save problems
  std::string shippedDatabasePath;
  std::string workingDatabasePath;
  std::string musicClip = "sounds/music";
};

// What the scenes hand to each other (besides the database) for the whole run.
struct RunState {
  int currentLevel = -1;
  // Vertical scroll position of each world's map, by world; a map not stored yet is at its top (1).
  std::vector<float> scrollViewPosition;
  std::string onChangeSceneAction;
  int rodo = 1;
  // Where the boot goes instead of the menu (automation: start straight in a level).
  std::function<void(BootScene&)> afterBoot;
};

// The platform services' state: ads, consent and the review flow.
struct ServicesState {
  // Devices that receive test ads.
  static inline const std::vector<std::string> TestDeviceIds{"SIMULATOR"};
  // The loaded rewarded ad waiting to be shown; at most one.
  std::shared_ptr<engine::services::RewardedAd> rewardedAd;
  // Ad service initialisation: none = not started, false = running, true = done.
  std::optional<bool> _isInitialized;
  // Scene setting; the engine's consent service when left unset.
  engine::services::ConsentService* _consentController = nullptr;
  // Created at start; asks for and launches the review flow.
  engine::services::ReviewService* reviewClient = nullptr;
  // Obtained by Rating, consumed by RatingFlow.
  std::optional<engine::services::ReviewInfo> reviewTicket;
};

class BootScene : public SceneController<BootScene>,
                  public BootSceneDatabase,
                  public BootView,
                  public RunState,
                  public ServicesState {
 public:
  void Awake() override;
  void Start() override;
  // Retries the writes that wait for another program's lock, once per frame.
  void Update() override;
  void TearDown() override;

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
  // Ad service set-up and consent (second creation stage).
  void StartAds();
  // Asks for consent; initialises the ads once they may be requested.
  void GatherAdsConsent();
  // Initialises the ad service once (a failed initialisation may be retried).
  void InitializeAds();
  // Shows the consent service's privacy options form.
  void OpenPrivacyOptions();
  // The answer of the game's own consent panel, given to the consent service as the privacy
  // options form would: a refusal means no ads, an agreement loads one at once.
  void SetAdsConsent(bool allowed);
  // Ads may be requested now: initialises the service and loads an ad when none is held.
  void OnAdsAllowed();
  // Loads a rewarded ad of the sandbox unit or the general unit, dropping the held one.
  void RequestRewarded(bool isSandbox);
  // Shows the loaded ad when it can be shown and the player still allows ads; the reward
  // goes to the active scene.
  void ShowRewarded();
  // True while the player allows ads and a loaded ad can be shown now.
  bool CanShowRewarded();
  // Analytics dependency check, the second analytics service and the review client.
  void StartAnalytics();
  void LogLevelStart(int levelNumber, int world);
  void LogLevelEnd(int levelNumber, int world);
  // Screen-view event with the content type ("level", "menu", "sandbox").
  void LogScreenView(const std::string& contentType);
  // Starts the online-services core ("production"); the callbacks run on a worker thread.
  void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
  // Log lines of the online-services start; they touch no state, so any thread may call them.
  static void OnSuccess();
  static void OnError(const std::string& message);
  // Starts the routine Rating.
  void GetRate();
  // In-app review: request a review flow, then launch it.
  engine::Routine Rating();
  engine::Routine RatingFlow();

 private:
  // Calls OnRewardedEarned of the live RewardReceiver, whichever scene it belongs to.
  void DispatchReward();
  void AttachAdHandlers(engine::services::RewardedAd& ad, bool isSandbox);

 public:
  // ---- end of platform services ----

 private:
  engine::Routine UpdateDB();
  engine::Routine LoadMenu();
  engine::Routine Localization();
  // The error screen instead of the menu: `reason` for the log, `cause` for the player.
  void ShowDatabaseError(const std::string& reason, StorageProblem cause);
  // Tells the player (over any scene) when progress stops or resumes being saved.
  void OnSaveProblem(StorageProblem problem);
  void ShowDamagedNotice();

  bool databaseReady_ = false;
};

}  // namespace game
