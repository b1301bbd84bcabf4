#pragma once
// Handle to one tween, with the fluent settings used right after creating it:
//   engine.tweens.LocalMoveY(obj, 300, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete(f);
// A handle is an id: it stays safe to keep, copy and call after the tween has ended (calls
// on an ended tween do nothing). It must not outlive its engine.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/KeyCurve.h"

namespace engine {

class TweenManager;
struct TweenTarget;

enum class LoopType : uint8_t {
  Restart,      // every loop runs start -> end again
  Yoyo,         // back and forth: odd loops play end -> start
  Incremental,  // every loop continues from where the last one ended
};

class Tween {
 public:
  Tween() = default;

  uint32_t id() const { return id_; }
  // False for a handle that never named a tween (creation refused).
  explicit operator bool() const { return id_ != 0; }
  // True while the tween waits for its delay or runs.
  bool IsActive() const;

  // Seconds to wait before starting (once, not per loop). The start value is read then.
  Tween& SetDelay(float seconds);
  // Linear unless set.
  Tween& SetEase(Ease ease);
  // A key curve as the ease: progress 0..1 in, the curve's value out (need not end at 1).
  Tween& SetEase(KeyCurve curve);
  Tween& SetEase(std::shared_ptr<const KeyCurve> curve);
  // Number of runs in all (1: once; -1: without end) and how they follow each other.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The target becomes an amount added to the start value.
  Tween& SetRelative(bool relative = true);
  // The tween also dies, silently, when `object` goes: for a completion that calls into a
  // component on another object (a controller animating an icon).
  Tween& SetLink(TweenTarget object);
  // Runs once, after the last loop has landed. Not run when the tween is killed.
  Tween& OnComplete(std::function<void()> action);
  // Runs each time an update has written a new value (not on Kill with complete).
  Tween& OnUpdate(std::function<void()> action);

  // Stops the tween; with `complete` it first lands on its end value and runs its completion.
  void Kill(bool complete = false);

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, uint32_t id) : manager_(manager), id_(id) {}
  template <class F>
  Tween& Edit(F&& change);  // applies `change` to the tween's state while it lives
  TweenManager* manager_ = nullptr;
  uint32_t id_ = 0;
};

}  // namespace engine
