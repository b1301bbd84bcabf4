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

namespace engine::services::ui {

class ReviewDialog : public Behaviour, public ReviewPresenter, public BackKeyHandler {
 public:
  // Builds the dialog (hidden) under `canvas` and registers it with the review service.
  static ReviewDialog* Create(GameObject* canvas);

  void ShowReviewDialog(std::function<void(int stars)> done) override;

  // While shown the back key closes it, as "Not now" does.
  bool IsOpenForBackKey() const override;
  void OnBackKey() override { Answer(0); }

  void OnDestroy() override;

 private:
  void Build(GameObject* canvas);
  void Pick(int stars);
  void Answer(int stars);

  Ref<GameObject> layer_;
  std::array<Ref<Image>, 5> stars_;
  Ref<Button> submit_;
  int picked_ = 0;
  std::function<void(int)> done_;
};

}  // namespace engine::services::ui
