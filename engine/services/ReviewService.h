#pragma once
// The in-app review: a request for a review flow, then its launch, which shows the star
// dialog. Both complete in a later frame; routines wait on `isDone`.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/FrameQueue.h"

namespace engine::services {

// An operation that completes in a later frame, with a result or an error text.
template <class T>
struct PendingResult {
  bool isDone = false;
  std::optional<std::string> error;
  T result{};
};

// Permission to launch one review flow.
struct ReviewInfo {
  int id = 0;
};

// The star dialog; the UI implements it, tests fake it.
class ReviewPresenter {
 public:
  virtual ~ReviewPresenter() = default;
  // Shows the dialog; `done` gets the stars given (1..5), or 0 for "not now".
  virtual void ShowReviewDialog(std::function<void(int stars)> done) = 0;
};

class ReviewService {
 public:
  explicit ReviewService(FrameQueue& queue) : queue_(queue) {}

  void SetPresenter(ReviewPresenter* presenter) { presenter_ = presenter; }
  ReviewPresenter* presenter() const { return presenter_; }

  // Completes next frame with a ticket, or with an error when no dialog can be shown.
  std::shared_ptr<PendingResult<ReviewInfo>> RequestReviewFlow();
  // Shows the dialog for `info`; completes when the player leaves it. A ticket launches
  // once; a second launch completes with an error.
  std::shared_ptr<PendingResult<bool>> LaunchReviewFlow(const ReviewInfo& info);

  // Stars given in the last dialog of this run (0: none yet or "not now").
  int lastStars() const { return lastStars_; }

 private:
  FrameQueue& queue_;
  ReviewPresenter* presenter_ = nullptr;
  int nextTicket_ = 1;
  int openTicket_ = 0;  // issued and not yet launched
  int lastStars_ = 0;
};

}  // namespace engine::services
