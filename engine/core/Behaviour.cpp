#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& o) : Object(o), enabled_(o.enabled_), cloner_(o.cloner_) {}

Transform& Behaviour::transform() const { return gameObject_->transform(); }
Engine& Behaviour::engine() const { return gameObject_->engine(); }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject_ || destroyed_ || engine().Batching()) return;
  if (!on && enabledActive_) {
    enabledActive_ = false;
    OnDisable();
  } else if (on && awoken_ && gameObject_->activeInHierarchy()) {
    engine().RefreshActivation(gameObject_);
  }
}

void Behaviour::ScheduleInvoke(std::string key, std::function<void()> call, float delay, float rate) {
  scheduled_ = true;
  engine().scheduler.AddInvoke(this, std::move(key), std::move(call), delay, rate);
}
void Behaviour::CancelInvokeKey(const std::string& key) { engine().scheduler.CancelInvokes(this, &key); }
bool Behaviour::IsInvokingKey(const std::string& key) const {
  return engine().scheduler.HasInvokes(this, &key);
}
void Behaviour::CancelInvoke() { engine().scheduler.CancelInvokes(this, nullptr); }
bool Behaviour::IsInvoking() const { return engine().scheduler.HasInvokes(this, nullptr); }

int Behaviour::StartCoroutine(Routine routine) {
  scheduled_ = true;
  return engine().scheduler.StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(int id) { engine().scheduler.StopRoutine(this, id); }
void Behaviour::StopAllCoroutines() { engine().scheduler.StopRoutines(this); }

}  // namespace engine
