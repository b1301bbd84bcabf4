#pragma once
// Where the services' completions wait for the main thread: calls posted from any thread,
// and calls due after some game time. Both run inside Update, once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine::services {

class FrameQueue {
 public:
  // Runs `call` in the next Update (safe from any thread).
  void Post(std::function<void()> call);
  // Runs `call` in the first Update after `seconds` of game time (main thread only).
  void After(float seconds, std::function<void()> call);
  // Advances game time by `dt` and runs what is due. Calls queued while running wait for
  // the next Update, so a completion never runs in the frame that started it.
  void Update(float dt);
  // Drops everything still waiting.
  void Clear();
  bool Empty() const;

 private:
  struct Timed {
    double due;
    std::function<void()> call;
  };
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<Timed> timed_;
  double now_ = 0;
};

}  // namespace engine::services
