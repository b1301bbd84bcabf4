/*
 * Simulates a rewarded-ad network on game time. Initialisation and loads answer through the frame
 * queue's timers, and a loaded ad passed to Present becomes the single ad on screen. Update then
 * counts it down, first to the reward and then through a linger period that ends in
 * CloseShowingAd. Events of an ad go through Raise, so its callbacks run in a later queue update
 * and not inside the call that caused them.
 */
#include "engine/services/AdService.h"

#include <algorithm>

namespace engine::services {

void AdService::SetPresenter(AdPresenter* presenter) {
  // An ad on the old overlay can no longer be closed by the player: close it now, without
  // calling back into the overlay that is going away.
  if (presenter != presenter_) {
    // With presenter_ null the ad is still marked Spent and onClosed is still raised; only the
    // CloseAd call drops out.
    presenter_ = nullptr;
    CloseShowingAd();
  }
  presenter_ = presenter;
}

void AdService::Initialize(std::function<void(std::optional<AdInitStatus>)> done) {
  // Evaluated at the call, so settings changed during the delay do not alter this answer.
  bool configured = !settings_.publisher.empty();
  queue_.After(initSeconds, [done = std::move(done), configured] {
    if (!done) return;
    if (!configured) return done(std::nullopt);
    done(AdInitStatus{{{"LocalRewardedNetwork", "Ready"}, {"HouseAdsAdapter", "Ready"}}});
  });
}

void AdService::LoadRewarded(const std::string& unitId, const AdRequest& /*request*/, AdLoadDone done) {
  if (!done) return;
  if (unitId.empty()) {
    queue_.Post([done] { done(nullptr, AdError{1, "Invalid ad unit id: none is configured."}); });
    return;
  }
  const auto& tests = requestConfig_.testDeviceIds;
  bool testAd = std::find(tests.begin(), tests.end(), kLocalDeviceId) != tests.end();
  // The fill mode and the test flag are fixed when the load starts; changing them during the delay
  // affects later loads only.
  AdFillMode mode = fillMode_;
  int response = ++responses_;
  Ref<AdService> self(this);
  queue_.After(loadSeconds, [self, done, unitId, testAd, mode, response] {
    switch (mode) {
      case AdFillMode::NoFill:
        return done(nullptr, AdError{3, "No fill: no ad is available for this unit."});
      case AdFillMode::Error:
        return done(nullptr, AdError{2, "Network error: the ad server did not answer."});
      case AdFillMode::Fill:
        break;
    }
    // Only a filled load needs the service, because the ad is built with a pointer to it; the two
    // failures above answer without it.
    if (!self) return;
    std::string info = "LocalRewardedNetwork response " + std::to_string(response) + " for " + unitId +
                       (testAd ? " (test ad)" : "");
    done(std::shared_ptr<RewardedAd>(new RewardedAd(self.get(), unitId, info, testAd)), std::nullopt);
  });
}

void AdService::Raise(const std::shared_ptr<RewardedAd>& ad, std::function<void(RewardedAd&)> event) {
  // The captured pointer keeps the ad object alive until delivery, even after showing_ has let go
  // of it.
  queue_.Post([ad, event = std::move(event)] {
    if (!ad->destroyed()) event(*ad);
  });
}

void AdService::FailToShow(const std::shared_ptr<RewardedAd>& ad, AdError error) {
  Raise(ad, [error](RewardedAd& a) {
    if (a.onFailedToShow) a.onFailedToShow(error);
  });
}

void AdService::Present(const std::shared_ptr<RewardedAd>& ad,
                        std::function<void(const AdReward&)> onEarned) {
  if (showing_) return FailToShow(ad, {4, "Another ad is already on screen."});
  AdView view{ad->unitId(), ad->isTestAd(), adSeconds};
  if (!presenter_ || !presenter_->OpenAd(view, [this] { CloseShowingAd(); }))
    return FailToShow(ad, {5, "No full-screen overlay is available."});
  // State changes only after the overlay has opened, so a refused ad keeps its state and an ad
  // already on screen is not disturbed.
  ad->state_ = RewardedAd::State::Showing;
  showing_ = ad;
  onEarned_ = std::move(onEarned);
  secondsLeft_ = adSeconds;
  earned_ = false;
  presenter_->SetCountdown(secondsLeft_);
  Raise(ad, [](RewardedAd& a) {
    if (a.onOpened) a.onOpened();
    if (a.onImpression) a.onImpression();
  });
}

void AdService::Update(float dt) {
  if (!showing_) return;
  secondsLeft_ -= dt;
  if (!earned_) {
    if (presenter_) presenter_->SetCountdown(std::max(0.f, secondsLeft_));
    // The tolerance absorbs rounding from repeated subtraction. With adSeconds 5 and steps of 0.5,
    // the tenth update earns the reward, and the 1.5 second linger then lasts three more.
    if (secondsLeft_ > 1e-4f) return;
    earned_ = true;
    secondsLeft_ = lingerSeconds;
    if (presenter_) presenter_->SetRewardEarned();
    // Taken out of the member because CloseShowingAd clears it: closing before this point forfeits
    // the reward, while closing afterwards leaves the queued one in place.
    auto onEarned = std::move(onEarned_);
    Raise(showing_, [onEarned](RewardedAd& a) {
      if (a.onPaid) a.onPaid();
      if (onEarned) onEarned(AdReward{"coins", 1});
    });
    return;
  }
  if (secondsLeft_ <= 1e-4f) CloseShowingAd();
}

void AdService::CloseShowingAd() {
  if (!showing_) return;
  // showing_ is emptied before CloseAd is called, so a presenter that calls back into this method
  // returns at the first check and onClosed is raised once.
  auto ad = std::move(showing_);
  showing_ = nullptr;
  onEarned_ = nullptr;
  if (ad->state_ == RewardedAd::State::Showing) ad->state_ = RewardedAd::State::Spent;
  if (presenter_) presenter_->CloseAd();
  Raise(ad, [](RewardedAd& a) {
    if (a.onClosed) a.onClosed();
  });
}

}  // namespace engine::services
