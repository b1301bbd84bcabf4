/*
 * Connects a behaviour to its game object's host, which supplies activation and the scheduler. The
 * scheduling calls need an attached behaviour, since they reach the host through gameObject_
 * without a check.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHost.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The owner and the lifecycle flags are not copied, so a clone goes through its own Awake and
// Start.
Behaviour::Behaviour(const Behaviour& o)
    : Object(o), enabled_(o.enabled_), clipsSubtree_(o.clipsSubtree_), cloner_(o.cloner_) {}

Transform& Behaviour::transform() const { return gameObject_->transform(); }
Engine& Behaviour::engine() const { return gameObject_->engine(); }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Unattached or in a batch, only the flag changes; the later activation walk reads it.
  if (!gameObject_ || destroyed_ || gameObject_->host_->Batching()) return;
  // Disabling stops neither routines nor delayed calls, unlike deactivating the object, which ends
  // routines.
  if (!on && enabledActive_) {
    enabledActive_ = false;
    OnDisable();
  } else if (on && awoken_ && gameObject_->activeInHierarchy()) {
    gameObject_->host_->RefreshActivation(gameObject_);
  }
}

void Behaviour::ScheduleInvoke(std::string key, std::function<void()> call, float delay, float rate) {
  // Stays set from here on; teardown skips the scheduler for behaviours without it.
  scheduled_ = true;
  gameObject_->host_->Schedule().AddInvoke(this, std::move(key), std::move(call), delay, rate);
}
void Behaviour::CancelInvokeKey(const std::string& key) {
  gameObject_->host_->Schedule().CancelInvokes(this, &key);
}
bool Behaviour::IsInvokingKey(const std::string& key) const {
  return gameObject_->host_->Schedule().HasInvokes(this, &key);
}
void Behaviour::CancelInvoke() { gameObject_->host_->Schedule().CancelInvokes(this, nullptr); }
bool Behaviour::IsInvoking() const { return gameObject_->host_->Schedule().HasInvokes(this, nullptr); }

int Behaviour::StartCoroutine(Routine routine) {
  scheduled_ = true;
  return gameObject_->host_->Schedule().StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(int id) { gameObject_->host_->Schedule().StopRoutine(this, id); }
void Behaviour::StopAllCoroutines() { gameObject_->host_->Schedule().StopRoutines(this); }

}  // namespace engine
