/*
 * Decides whether a show request is ignored, refused or passed on; the ad service does the
 * presenting and holds the state changes.
 */
#include "engine/services/RewardedAd.h"

#include "engine/services/AdService.h"

namespace engine::services {

RewardedAd::RewardedAd(AdService* service, std::string unitId, std::string responseInfo, bool testAd)
    : service_(service),
      unitId_(std::move(unitId)),
      responseInfo_(std::move(responseInfo)),
      testAd_(testAd) {}

void RewardedAd::Show(std::function<void(const AdReward&)> onEarned) {
  if (destroyed()) return;
  AdService* service = service_.get();
  if (!service) return;  // the network is gone with its engine
  // A destroyed ad stays silent, while one showing or spent reports error 1. `shared_from_this`
  // needs the ad to be owned by a shared_ptr.
  if (!CanShowAd()) return service->FailToShow(shared_from_this(), {1, "The ad has already been shown."});
  service->Present(shared_from_this(), std::move(onEarned));
}

}  // namespace engine::services
