#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Frame times are sums of 1/60; compare with a little slack so 0.4 s means 24 frames.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (auto& r : routines_)
    if (r.handle && !r.running) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
}

void Scheduler::AddInvoke(Behaviour* owner, std::string key, std::function<void()> call, float delay,
                          float repeatRate) {
  invokes_.push_back({Ref<Behaviour>(owner), owner, std::move(key), std::move(call),
                      time_.time + std::max(0.f, delay), time_.frameCount, repeatRate});
}

void Scheduler::CancelInvokes(const Behaviour* owner, const std::string* key) {
  for (auto& inv : invokes_)
    if (inv.ownerRaw == owner && (!key || inv.key == *key)) inv.cancelled = true;
}

bool Scheduler::HasInvokes(const Behaviour* owner, const std::string* key) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
    return !inv.cancelled && inv.ownerRaw == owner && inv.owner && (!key || inv.key == *key);
  });
}

int Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  int id = nextRoutineId_++;
  h.promise().clock = &time_;
  routines_.push_back({Ref<Behaviour>(owner), owner, id, h});
  // Resume through the index: the first step may start further routines.
  size_t index = routines_.size() - 1;
  routines_[index].running = true;
  h.resume();
  RoutineEntry& entry = routines_[index];
  entry.running = false;
  // Asked before the frame is destroyed: a routine may end in its first step.
  const bool finished = h.done();
  if (finished || entry.stopped) {
    h.destroy();
    entry.handle = {};
    entry.stopped = true;
    return finished ? 0 : id;
  }
  return id;
}

void Scheduler::StopRoutine(const Behaviour* owner, int id) {
  for (auto& r : routines_)
    if (r.ownerRaw == owner && r.id == id) r.stopped = true;
}

void Scheduler::StopRoutines(const Behaviour* owner) {
  for (auto& r : routines_)
    if (r.ownerRaw == owner) r.stopped = true;
}

bool Scheduler::Ready(const Routine::promise_type& p) const {
  if (time_.frameCount <= p.afterFrame) return false;
  switch (p.wait) {
    case Routine::Wait::Seconds:
      return time_.time + kEpsilon >= p.resumeAt;
    case Routine::Wait::Until:
      return !p.until || p.until();
    default:
      return true;
  }
}

void Scheduler::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.handle.resume();
}

void Scheduler::Update() {
  // Delayed calls due this frame, in due order; calls added meanwhile wait for a later pass.
  // Nothing is erased before Sweep, so indices stay valid while calls run.
  std::vector<size_t> due;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    const auto& inv = invokes_[i];
    if (!inv.cancelled && inv.afterFrame < time_.frameCount && time_.time + kEpsilon >= inv.due)
      due.push_back(i);
  }
  // Calls due within kEpsilon of each other are due at the same moment (sums of frame times
  // round either way) and keep the order they were scheduled in. That nearness is no strict
  // order for std::sort, so the few due calls are insertion-sorted from scheduling order
  // (invokes_ only grows at its end and Sweep keeps its order).
  for (size_t i = 1; i < due.size(); ++i) {
    const size_t call = due[i];
    size_t j = i;
    for (; j > 0 && invokes_[call].due + kEpsilon < invokes_[due[j - 1]].due; --j) due[j] = due[j - 1];
    due[j] = call;
  }
  for (size_t i : due) {
    if (invokes_[i].cancelled || !invokes_[i].owner) continue;  // cancelled by an earlier call
    std::function<void()> call = invokes_[i].call;
    if (invokes_[i].repeatRate > 0)
      invokes_[i].due += invokes_[i].repeatRate;
    else
      invokes_[i].cancelled = true;
    call();
  }

  // Routines: only those that existed before this pass; new ones already ran their first step.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* r = &routines_[i];
    if (r->stopped || !r->handle) continue;
    Behaviour* owner = r->owner.get();
    if (!owner) {
      r->stopped = true;
      continue;
    }
    if (!Ready(r->handle.promise())) continue;
    Routine::Handle h = r->handle;
    Resume(*r);
    r = &routines_[i];  // the vector may have grown
    r->running = false;
    if (h.done()) r->stopped = true;
  }
  Sweep();
}

void Scheduler::Sweep() {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const Invocation& v) { return v.cancelled || !v.owner; }),
                 invokes_.end());
  for (auto& r : routines_) {
    if (!r.owner) r.stopped = true;
    if (r.stopped && r.handle && !r.running) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineEntry& r) { return !r.handle && !r.running; }),
                  routines_.end());
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  const Time& t = *p.clock;
  p.wait = Routine::Wait::Seconds;
  p.resumeAt = t.time + seconds;
  p.afterFrame = t.frameCount;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::Frame;
  p.afterFrame = p.clock->frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::Until;
  p.until = predicate;
  p.afterFrame = p.clock->frameCount;
}

}  // namespace engine
