/*
 * Holds callbacks under one mutex and runs them on the thread that calls Update, posted calls
 * first and then the timers that have come due.
 */
#include "engine/services/FrameQueue.h"

namespace engine::services {

void FrameQueue::Post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(call));
}

void FrameQueue::After(float seconds, std::function<void()> call) {
  std::lock_guard lock(mutex_);
  timed_.push_back({now_ + seconds, std::move(call)});
}

void FrameQueue::Update(float dt) {
  // Due calls are moved here and run after the lock is released, because they may call Post or
  // After, which would deadlock on a held mutex.
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Timers are due on the frame where their time is reached (within float rounding).
    now_ += dt;
    due.swap(posted_);
    // Timers due in the same update run in the order they were added, not by due time.
    for (auto it = timed_.begin(); it != timed_.end();) {
      if (it->due <= now_ + 1e-6) {
        due.push_back(std::move(it->call));
        it = timed_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& call : due) call();
}

void FrameQueue::Clear() {
  std::lock_guard lock(mutex_);
  posted_.clear();
  timed_.clear();
}

bool FrameQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return posted_.empty() && timed_.empty();
}

}  // namespace engine::services
