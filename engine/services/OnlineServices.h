#pragma once
// The online-services core: initialised once with an environment name, on a worker thread.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::services {

enum class OnlineState { Uninitialized, Initializing, Initialized, Failed };

struct OnlineOptions {
  std::string environmentName;
};

class OnlineServices {
 public:
  OnlineServices() = default;
  ~OnlineServices();
  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  // Environments the project knows; any other name ends the initialisation as failed.
  std::vector<std::string> environments{"production", "development"};

  // Starts the initialisation; `onEnded` runs on the worker thread when it ends, in any
  // state, so it must only log or switch a flag. Returns the reason when it cannot start
  // (empty or malformed name, already started); `onEnded` is then never called.
  std::optional<std::string> InitializeAsync(const OnlineOptions& options, std::function<void()> onEnded);
  // Blocks until a running initialisation has ended (tests, shutdown).
  void Wait();

  OnlineState state() const { return state_.load(); }

 private:
  std::atomic<OnlineState> state_{OnlineState::Uninitialized};
  std::thread worker_;
};

}  // namespace engine::services
