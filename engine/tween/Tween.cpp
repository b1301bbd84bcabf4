/*
 * Forwards the fluent calls of a handle to its manager, which looks the tween up by id on each
 * call, so the handle holds no pointer to the tween's state.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

template <class F>
Tween& Tween::Edit(F&& change) {
  if (manager_)
    if (auto* s = manager_->Find(id_); s && !s->dead) change(*s);
  return *this;
}

bool Tween::IsActive() const { return manager_ && manager_->IsActive(*this); }

// Negative, infinite and NaN delays all become 0.
Tween& Tween::SetDelay(float seconds) {
  return Edit([&](auto& s) { s.delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0; });
}

// Drops any key curve as well, because a curve that is set wins over the ease.
Tween& Tween::SetEase(Ease ease) {
  return Edit([&](auto& s) {
    s.ease = ease;
    s.curve.reset();
  });
}

Tween& Tween::SetEase(KeyCurve curve) { return SetEase(std::make_shared<const KeyCurve>(std::move(curve))); }

Tween& Tween::SetEase(std::shared_ptr<const KeyCurve> curve) {
  return Edit([&](auto& s) { s.curve = std::move(curve); });
}

// A count of 0 becomes one run, and any negative count, such as -5, becomes -1.
Tween& Tween::SetLoops(int count, LoopType type) {
  return Edit([&](auto& s) {
    s.loops = count < 0 ? -1 : std::max(1, count);
    s.loopType = type;
  });
}

Tween& Tween::SetRelative(bool relative) {
  return Edit([&](auto& s) { s.relative = relative; });
}

// A null object removes an earlier link instead of ending the tween.
Tween& Tween::SetLink(TweenTarget object) {
  return Edit([&](auto& s) {
    s.link = object.object;
    s.linked = object.object != nullptr;
  });
}

Tween& Tween::OnComplete(std::function<void()> action) {
  return Edit([&](auto& s) { s.onComplete = std::move(action); });
}

Tween& Tween::OnUpdate(std::function<void()> action) {
  return Edit([&](auto& s) { s.onUpdate = std::move(action); });
}

void Tween::Kill(bool complete) {
  if (manager_) manager_->Kill(*this, complete);
}

}  // namespace engine
