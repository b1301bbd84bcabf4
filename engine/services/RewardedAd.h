#pragma once
// One loaded rewarded ad: shown at most once, then spent. Its events arrive on the main
// thread, in the frame after they happen.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine::services {

class AdService;

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  // Handlers; any may be left empty.
  std::function<void()> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onFailedToShow;

  const std::string& unitId() const { return unitId_; }
  // Which network answered and for what (empty when unknown).
  const std::string& ResponseInfo() const { return responseInfo_; }
  bool isTestAd() const { return testAd_; }

  // True while the ad is loaded and has been neither shown nor destroyed.
  bool CanShowAd() const { return state_ == State::Ready; }
  // Opens the ad full screen; `onEarned` runs when the player has watched it to the end.
  // A failure arrives as onFailedToShow.
  void Show(std::function<void(const AdReward&)> onEarned);
  // Releases the ad: no event of it is delivered from here on.
  void Destroy() { state_ = State::Destroyed; }
  bool destroyed() const { return state_ == State::Destroyed; }
  // True while it is on screen.
  bool showing() const { return state_ == State::Showing; }

 private:
  friend class AdService;
  enum class State { Ready, Showing, Spent, Destroyed };
  RewardedAd(AdService* service, std::string unitId, std::string responseInfo, bool testAd);

  Ref<AdService> service_;
  std::string unitId_;
  std::string responseInfo_;
  bool testAd_;
  State state_ = State::Ready;
};

}  // namespace engine::services
