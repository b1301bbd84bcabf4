#pragma once
// The in-game review flow: five stars, "Not now" and "Rate", on the services canvas.
#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/services/ReviewService.h"
#include "engine/ui/BackKeyHandler.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::platform {

class ReviewDialog : public engine::Behaviour, public engine::services::ReviewPresenter, public engine::BackKeyHandler {
 public:
  // Builds the dialog (hidden) under `canvas` and registers it with the review service.
  static ReviewDialog* Create(engine::GameObject* canvas);

  void ShowReviewDialog(std::function<void(int stars)> done) override;

  // While shown the back key closes it, as "Not now" does.
  bool IsOpenForBackKey() const override;
  void OnBackKey() override { Answer(0); }

  void OnDestroy() override;

 private:
  void Build(engine::GameObject* canvas);
  void Pick(int stars);
  void Answer(int stars);

  engine::Ref<engine::GameObject> layer_;
  std::array<engine::Ref<engine::Image>, 5> stars_;
  engine::Ref<engine::Button> submit_;
  int picked_ = 0;
  std::function<void(int)> done_;
};

}  // namespace game::platform
