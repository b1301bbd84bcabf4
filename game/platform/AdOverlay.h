#pragma once
// The full-screen rewarded ad of the local network: a sample advert with a countdown, a
// progress bar and a close button, on the services canvas above every scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/services/AdService.h"
#include "engine/ui/BackKeyHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::platform {

class AdOverlay : public engine::Behaviour, public engine::services::AdPresenter, public engine::BackKeyHandler {
 public:
  // Builds the overlay (hidden) under `canvas` and registers it with the ad service.
  static AdOverlay* Create(engine::GameObject* canvas);

  bool OpenAd(const engine::services::AdView& view, std::function<void()> onCloseTapped) override;
  void SetCountdown(float secondsLeft) override;
  void SetRewardEarned() override;
  void CloseAd() override;

  // While the ad is up the back key closes it early, as the close button does.
  bool IsOpenForBackKey() const override;
  void OnBackKey() override;
  void OnDestroy() override;

 private:
  void Build(engine::GameObject* canvas);

  engine::Ref<engine::GameObject> layer_;
  engine::Ref<engine::Text> badge_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::GameObject> rays_;
  std::function<void()> onCloseTapped_;
  float seconds_ = 0;
};

}  // namespace game::platform
