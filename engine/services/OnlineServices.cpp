/*
 * Checks the environment name on the calling thread and reports the outcome from a worker thread.
 * The atomic state admits one attempt at a time and is the only thing the worker writes here. The
 * destructor joins the worker, because the worker keeps using this object.
 */
#include "engine/services/OnlineServices.h"

#include <algorithm>

#include "engine/core/Background.h"

namespace engine::services {

OnlineServices::~OnlineServices() { Wait(); }

std::optional<std::string> OnlineServices::InitializeAsync(const OnlineOptions& options,
                                                           std::function<void()> onEnded) {
  const std::string& name = options.environmentName;
  if (name.empty()) return "the environment name is empty";
  bool wellFormed = std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
  if (!wellFormed) return "the environment name \"" + name + "\" may hold only a-z, 0-9, '-' and '_'";
  OnlineState expected = OnlineState::Uninitialized;
  // A failed exchange writes the actual state into `expected`, so the second exchange is tried
  // only after Failed. A failed attempt may be retried; a successful one may not.
  if (!state_.compare_exchange_strong(expected, OnlineState::Initializing) &&
      !(expected == OnlineState::Failed &&
        state_.compare_exchange_strong(expected, OnlineState::Initializing)))
    return "the online services are already initialised or initialising";
  Wait();  // a finished earlier attempt
  bool known = std::find(environments.begin(), environments.end(), name) != environments.end();
  worker_ = StartBackground([this, known, onEnded = std::move(onEnded)] {
    // Stored before the callback, so `onEnded` already sees the final state.
    state_.store(known ? OnlineState::Initialized : OnlineState::Failed);
    if (onEnded) onEnded();
  });
  return std::nullopt;
}

void OnlineServices::Wait() {
  // A thread joining itself would deadlock or throw, so a call from `onEnded` returns at once.
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

}  // namespace engine::services
