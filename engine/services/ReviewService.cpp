/*
 * Issues numbered tickets for the star dialog and reports each outcome through the frame queue,
 * never inside the call itself. Only the latest ticket is open: requesting 1 and then 2 makes
 * launching 1 fail.
 */
#include "engine/services/ReviewService.h"

namespace engine::services {
namespace {
template <class T>
void Complete(FrameQueue& queue, const std::shared_ptr<PendingResult<T>>& op,
              std::optional<std::string> error) {
  // The queued closure shares ownership of `op`, so it outlives a caller that drops it.
  queue.Post([op, error] {
    op->error = error;
    op->isDone = true;
  });
}
}  // namespace

std::shared_ptr<PendingResult<ReviewInfo>> ReviewService::RequestReviewFlow() {
  auto op = std::make_shared<PendingResult<ReviewInfo>>();
  if (!presenter_) {
    Complete(queue_, op, "review flow is not available");
    return op;
  }
  openTicket_ = nextTicket_++;
  op->result.id = openTicket_;
  Complete(queue_, op, std::nullopt);
  return op;
}

std::shared_ptr<PendingResult<bool>> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
  auto op = std::make_shared<PendingResult<bool>>();
  if (info.id == 0 || info.id != openTicket_) {
    Complete(queue_, op, "review ticket is not valid");
    return op;
  }
  if (!presenter_) {
    Complete(queue_, op, "review flow is not available");
    return op;
  }
  // Spent before the dialog opens, so a second launch fails even while the first is still showing.
  openTicket_ = 0;
  presenter_->ShowReviewDialog([this, op](int stars) {
    lastStars_ = stars;
    op->result = stars > 0;
    Complete(queue_, op, std::nullopt);
  });
  return op;
}

}  // namespace engine::services
