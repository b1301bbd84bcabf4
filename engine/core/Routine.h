#pragma once
// Routines: C++20 coroutines that a behaviour runs over frames.
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Time;

class Routine {
 public:
  enum class Wait { None, Seconds, Frame, Until };

  struct promise_type {
    Wait wait = Wait::None;
    double resumeAt = 0;       // game time for Seconds
    long long afterFrame = 0;  // the frame in which it suspended; never resumes in that frame
    std::function<bool()> until;
    const Time* clock = nullptr;  // the game time of the scheduler running it, set when it starts

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Suspends for a number of seconds of game time (at least until the next frame).
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Suspends until the predicate holds (checked once per frame, from the next frame on).
// With g++ 12, `co_await WaitUntil([owned]{...})` on a temporary destroys a lambda that owns
// memory (a shared_ptr capture) twice; name the awaitable first: `WaitUntil w(...); co_await w;`.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
