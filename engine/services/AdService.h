#pragma once
// The local ad network: initialisation with adapter states, rewarded-ad loads that answer
// after a load delay (fill, no fill or error by the fill mode), and the full-screen showing
// with a countdown. All timing is game time, advanced by Update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdSettings.h"
#include "engine/services/FrameQueue.h"
#include "engine/services/RewardedAd.h"

namespace engine::services {

// The identifier this device reports; list it among the test devices to get test ads.
inline constexpr const char* kLocalDeviceId = "SIMULATOR";

struct AdapterStatus {
  std::string name;
  std::string state;  // "Ready" or "NotReady"
};
struct AdInitStatus {
  std::vector<AdapterStatus> adapters;
};
struct AdRequestConfiguration {
  std::vector<std::string> testDeviceIds;
};
// A plain ad request (no targeting).
struct AdRequest {};

// What the full-screen overlay shows; the UI implements it, tests fake it.
struct AdView {
  std::string unitId;
  bool testAd = false;
  float seconds = 0;  // length of the countdown
};
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Opens the overlay above everything; the player's close tap calls `onCloseTapped`.
  // Returns false when the overlay cannot be shown.
  virtual bool OpenAd(const AdView& view, std::function<void()> onCloseTapped) = 0;
  virtual void SetCountdown(float secondsLeft) = 0;
  virtual void SetRewardEarned() = 0;
  virtual void CloseAd() = 0;
};

using AdLoadDone = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

class AdService : public Object {
 public:
  explicit AdService(FrameQueue& queue) : queue_(queue) {}
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Timing of the local network, in seconds of game time.
  float initSeconds = 0.5f;
  float loadSeconds = 1.0f;
  float adSeconds = 5.0f;      // countdown of a shown ad
  float lingerSeconds = 1.5f;  // the overlay closes itself this long after the reward

  void SetSettings(AdSettings settings) { settings_ = std::move(settings); }
  const AdSettings& settings() const { return settings_; }
  void SetFillMode(AdFillMode mode) { fillMode_ = mode; }
  void SetPresenter(AdPresenter* presenter);
  AdPresenter* presenter() const { return presenter_; }

  // Options of the mobile network that have no effect here (kept so the game sets them).
  void SetPauseAppInBackground(bool pause) { pauseInBackground_ = pause; }
  void SetRaiseEventsOnMainThread(bool mainThread) { eventsOnMainThread_ = mainThread; }
  void SetRequestConfiguration(AdRequestConfiguration config) { requestConfig_ = std::move(config); }
  bool pausesAppInBackground() const { return pauseInBackground_; }
  bool raisesEventsOnMainThread() const { return eventsOnMainThread_; }
  const AdRequestConfiguration& requestConfiguration() const { return requestConfig_; }

  // Starts the network; `done` gets the adapter states, or nullopt when it failed (no
  // publisher account configured).
  void Initialize(std::function<void(std::optional<AdInitStatus>)> done);
  // Loads a rewarded ad for `unitId`; `done` gets an ad or an error after the load delay.
  void LoadRewarded(const std::string& unitId, const AdRequest& request, AdLoadDone done);

  // Advances the countdown of the ad on screen.
  void Update(float dt);
  // What the overlay's close button does: closes the ad, earned or not.
  void CloseShowingAd();
  bool IsShowing() const { return showing_ != nullptr; }

 private:
  friend class RewardedAd;
  void Present(const std::shared_ptr<RewardedAd>& ad, std::function<void(const AdReward&)> onEarned);
  void FailToShow(const std::shared_ptr<RewardedAd>& ad, AdError error);
  // Delivers an event of `ad` in the next frame unless the ad is destroyed by then.
  void Raise(const std::shared_ptr<RewardedAd>& ad, std::function<void(RewardedAd&)> event);

  FrameQueue& queue_;
  AdSettings settings_;
  AdFillMode fillMode_ = AdFillMode::Fill;
  AdPresenter* presenter_ = nullptr;
  AdRequestConfiguration requestConfig_;
  bool pauseInBackground_ = false;
  bool eventsOnMainThread_ = false;
  int responses_ = 0;

  std::shared_ptr<RewardedAd> showing_;
  std::function<void(const AdReward&)> onEarned_;
  float secondsLeft_ = 0;
  bool earned_ = false;
};

}  // namespace engine::services
