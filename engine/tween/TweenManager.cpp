/*
 * Keeps tweens as records: the creating calls go through Create, which stores a State and hands
 * back its id, and Update moves the records in active_ forward. A tween reads its start value once
 * its delay is over, and each later value is worked out from the elapsed time, not from the value
 * before. Ending a tween sets its dead flag, and Settle removes flagged records when busy_ is back
 * at 0. While busy_ is above 0, new tweens wait in pending_, so lookups search both containers.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame times add up in float steps; a tween this close to its end has landed.
constexpr double kEpsilon = 1e-5;
}  // namespace

Tween TweenManager::LocalMoveX(TweenTarget t, float to, float d) {
  return Play(t, TweenProperty::LocalX, to, d);
}
Tween TweenManager::LocalMoveY(TweenTarget t, float to, float d) {
  return Play(t, TweenProperty::LocalY, to, d);
}
Tween TweenManager::LocalMoveZ(TweenTarget t, float to, float d) {
  return Play(t, TweenProperty::LocalZ, to, d);
}
Tween TweenManager::MoveX(TweenTarget t, float to, float d) { return Play(t, TweenProperty::WorldX, to, d); }
Tween TweenManager::MoveY(TweenTarget t, float to, float d) { return Play(t, TweenProperty::WorldY, to, d); }
Tween TweenManager::MoveZ(TweenTarget t, float to, float d) { return Play(t, TweenProperty::WorldZ, to, d); }
Tween TweenManager::Scale(TweenTarget t, float to, float d) { return Play(t, TweenProperty::Scale, to, d); }
Tween TweenManager::ScaleX(TweenTarget t, float to, float d) { return Play(t, TweenProperty::ScaleX, to, d); }
Tween TweenManager::ScaleY(TweenTarget t, float to, float d) { return Play(t, TweenProperty::ScaleY, to, d); }
Tween TweenManager::RotateZ(TweenTarget t, float deg, float d) {
  return Play(t, TweenProperty::RotationZ, deg, d);
}
Tween TweenManager::Fade(TweenTarget t, float to, float d) { return Play(t, TweenProperty::Opacity, to, d); }

Tween TweenManager::Play(TweenTarget target, TweenProperty property, float to, float duration) {
  // Read and Write would call the empty getter and setter of such a tween, and an empty
  // std::function throws when called.
  if (property == TweenProperty::Custom) {
    LogErrorOnce("tween-custom-play", "tween: a custom tween needs a getter and a setter; ignored");
    return {};
  }
  return Create(target.object, property, to, duration);
}

Tween TweenManager::To(TweenTarget owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration) {
  if (!get || !set) {
    LogErrorOnce("tween-custom-play", "tween: a custom tween needs a getter and a setter; ignored");
    return {};
  }
  return Create(owner.object, TweenProperty::Custom, to, duration, std::move(get), std::move(set));
}

Tween TweenManager::Create(GameObject* owner, TweenProperty property, float to, float duration,
                           std::function<float()> get, std::function<void(float)> set) {
  if (!owner) {
    LogErrorOnce("tween-no-target", "tween: no target object; tween ignored");
    return {};
  }
  State s;
  s.id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;  // 0 means "no tween"
  s.property = property;
  s.target = to;
  // Negative, infinite and NaN lengths become 0, which Advance treats as finished on its first
  // step after the delay.
  s.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  s.owner = owner;
  s.get = std::move(get);
  s.set = std::move(set);
  uint32_t id = s.id;
  // Update holds a reference into active_ during callbacks, and growing that vector could move the
  // element away.
  if (busy_ > 0)
    pending_.push_back(std::move(s));
  else
    active_.push_back(std::move(s));
  return Tween(this, id);
}

TweenManager::State* TweenManager::Find(uint32_t id) {
  return const_cast<State*>(std::as_const(*this).Find(id));
}

// Also finds ended tweens that Settle has not removed yet, so callers check dead themselves.
const TweenManager::State* TweenManager::Find(uint32_t id) const {
  if (id == 0) return nullptr;
  // Newest last: the tween being set up right after creation is found at once.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
    if (it->id == id) return &*it;
  for (auto it = active_.rbegin(); it != active_.rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}

GameObject* TweenManager::LiveOwner(const State& s) {
  GameObject* o = s.owner.get();
  if (!o || o->IsDestroyPending()) return nullptr;
  // The flag tells a link that has gone from one that was never set: link is null in both cases,
  // but only the first ends the tween.
  if (s.linked) {
    GameObject* l = s.link.get();
    if (!l || l->IsDestroyPending()) return nullptr;
  }
  return o;
}

float TweenManager::Read(const State& s, const GameObject& owner) const {
  return s.property == TweenProperty::Custom ? s.get() : ReadProperty(owner, s.property);
}

void TweenManager::Write(State& s, GameObject& owner, float value) {
  if (s.property == TweenProperty::Custom)
    s.set(value);
  else
    WriteProperty(owner, s.property, value);
}

// Fixes both ends for the rest of the tween. With a start value of 100 and a target of 20, a
// relative tween runs to 120 and an absolute one to 20.
void TweenManager::Start(State& s, GameObject& owner) {
  s.started = true;
  s.from = Read(s, owner);
  s.to = s.relative ? s.from + s.target : s.target;
}

// Yoyo mirrors the progress before applying the curve, so odd loops retrace the same path: loop 1
// at u = 0.25 evaluates the curve at 0.75. Incremental shifts both ends by whole steps: from 0 to
// 10, loop 2 runs from 20 to 30. Calm changes the ease only, not a key curve.
float TweenManager::ValueIn(const State& s, long long loop, float u) const {
  Ease ease = motion_ ? motion_->Calm(s.ease) : s.ease;
  auto progress = [&s, ease](float p) { return s.curve ? s.curve->Evaluate(p) : Evaluate(ease, p); };
  switch (s.loopType) {
    case LoopType::Yoyo:
      return std::lerp(s.from, s.to, progress(loop % 2 ? 1 - u : u));
    case LoopType::Incremental: {
      float step = (s.to - s.from) * static_cast<float>(loop);
      return std::lerp(s.from + step, s.to + step, progress(u));
    }
    case LoopType::Restart:
      break;
  }
  return std::lerp(s.from, s.to, progress(u));
}

// A length of 0.5 with 3 loops at t = 1.2 gives loop 2 and u = 0.4. Capping the loop number keeps
// a time at the very end inside the last loop. The length must not be 0 here; Advance sends such
// tweens to EndValue.
float TweenManager::ValueAt(const State& s, double t) const {
  double loop = std::floor(t / s.duration);
  if (s.loops > 0) loop = std::min(loop, static_cast<double>(s.loops - 1));
  double u = std::clamp((t - loop * s.duration) / s.duration, 0.0, 1.0);
  return ValueIn(s, static_cast<long long>(loop), static_cast<float>(u));
}

// A yoyo tween of 2 loops ends in loop 1, where u = 1 evaluates the curve at 0, so with a plain
// ease it lands back on its start value.
float TweenManager::EndValue(const State& s) const {
  // Endless loops (or a zero length, which cannot loop) end after one run.
  int loops = s.loops > 0 && s.duration > 0 ? s.loops : 1;
  return ValueIn(s, loops - 1, 1);
}

void TweenManager::Advance(State& s, GameObject& owner, float dt) {
  s.elapsed += dt;
  if (!s.started) {
    if (s.elapsed + kEpsilon < s.delay) return;
    Start(s, owner);
  }
  // Time past the delay counts toward the run: a delay of 0.2 and 0.25 elapsed give t = 0.05.
  double t = std::max(0.0, s.elapsed - s.delay);
  bool finished =
      s.duration == 0 || (s.loops > 0 && t + kEpsilon >= static_cast<double>(s.duration) * s.loops);
  Write(s, owner, finished ? EndValue(s) : ValueAt(s, t));
  if (s.onUpdate) s.onUpdate();
  // onUpdate may have killed this tween, and its completion must not run then.
  if (!finished || s.dead) return;
  // Flagged before the call, so a completion that asks about this tween or kills it finds it
  // already ended.
  s.dead = true;
  if (auto done = std::exchange(s.onComplete, nullptr)) done();
}

void TweenManager::Update(float dt) {
  if (busy_ > 0) return;  // not from inside a tween's own callback
  ++busy_;
  // Only pending_ grows meanwhile, so active_ and the references into it stay put.
  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    State& s = active_[i];
    if (s.dead) continue;
    GameObject* owner = LiveOwner(s);
    if (!owner) {
      s.dead = true;  // the object went: the tween goes with it, touching nothing
      continue;
    }
    Advance(s, *owner, dt);
  }
  --busy_;
  Settle();
}

// Nested calls return early and leave the work to the outermost one. Pending tweens are appended
// in creation order, which keeps the newest last for Find.
void TweenManager::Settle() {
  if (busy_ > 0) return;
  active_.erase(std::remove_if(active_.begin(), active_.end(), [](const State& s) { return s.dead; }),
                active_.end());
  for (State& s : pending_)
    if (!s.dead) active_.push_back(std::move(s));
  pending_.clear();
}

void TweenManager::CompleteById(const std::vector<uint32_t>& ids) {
  ++busy_;
  for (uint32_t id : ids) {
    // Looked up afresh: an earlier completion may have added tweens.
    State* s = Find(id);
    if (!s || s->dead) continue;
    GameObject* owner = LiveOwner(*s);
    if (owner) {
      // A tween still in its delay has no ends yet. Starting it here makes a relative one land on
      // the current value plus its amount.
      if (!s->started) Start(*s, *owner);
      Write(*s, *owner, EndValue(*s));
    }
    s->dead = true;
    auto done = std::exchange(s->onComplete, nullptr);
    if (owner && done) done();
  }
  --busy_;
  Settle();
}

int TweenManager::Kill(TweenTarget target, bool complete) {
  if (!target.object) return 0;
  int count = 0;
  // Ids are gathered before any completion runs, so tweens created by those completions are not in
  // the list and live on.
  std::vector<uint32_t> ids;
  auto mark = [&](State& s) {
    if (s.dead || !(s.owner == target.object)) return;
    ++count;
    if (complete)
      ids.push_back(s.id);
    else
      s.dead = true;
  };
  for (State& s : active_) mark(s);
  for (State& s : pending_) mark(s);
  if (complete) CompleteById(ids);
  return count;
}

// A handle from another manager, or an empty one, is ignored; ids are unique only within one
// manager.
void TweenManager::Kill(Tween tween, bool complete) {
  if (tween.manager_ != this) return;
  State* s = Find(tween.id());
  if (!s || s->dead) return;
  if (complete)
    CompleteById({tween.id()});
  else
    s->dead = true;
}

void TweenManager::KillAll() {
  for (State& s : active_) s.dead = true;
  for (State& s : pending_) s.dead = true;
  Settle();
}

// Only the owner decides here; the link is not looked at.
void TweenManager::KillSceneTweens() {
  auto kill = [](State& s) {
    GameObject* o = s.owner.get();
    if (!o || !o->KeptAcrossLoads()) s.dead = true;
  };
  for (State& s : active_) kill(s);
  for (State& s : pending_) kill(s);
  Settle();
}

// LiveOwner also rules out tweens whose owner or link has gone but which no update has flagged
// yet.
bool TweenManager::IsTweening(TweenTarget target) const {
  if (!target.object) return false;
  auto match = [&](const State& s) { return !s.dead && s.owner == target.object && LiveOwner(s); };
  return std::any_of(active_.begin(), active_.end(), match) ||
         std::any_of(pending_.begin(), pending_.end(), match);
}

bool TweenManager::IsActive(Tween tween) const {
  if (tween.manager_ != this) return false;
  const State* s = Find(tween.id());
  return s && !s->dead && LiveOwner(*s);
}

int TweenManager::ActiveCount() const {
  auto live = [](const State& s) { return !s.dead && LiveOwner(s); };
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), live) +
                          std::count_if(pending_.begin(), pending_.end(), live));
}

}  // namespace engine
