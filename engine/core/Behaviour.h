#pragma once
// The one base of every component: lifecycle hooks, routines and delayed calls.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider2D;
class Painter;
struct DrawState;

class Behaviour : public Object {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& o);  // copies settings, not lifecycle state or owner
  ~Behaviour() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // True while the component is enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle. Awake once when the object first becomes active; OnEnable/OnDisable on each
  // change; Start once before the first Update; OnDestroy when destruction takes effect.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

  // Drawing hook for visible components (images, texts, sprites).
  virtual void Draw(Painter& /*painter*/, const DrawState& /*state*/) {}
  virtual bool IsDrawable() const { return false; }
  // Clipping hook: a component that clips its object and everything below it (a mask) says
  // so once, in its constructor, and gives the rectangle in its object's space.
  bool ClipsSubtree() const { return clipsSubtree_; }
  virtual Rect SubtreeClip() const { return {}; }

  // Calls a member of this behaviour after `delay` seconds of game time.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, delay, -1);
  }
  // Calls it after `delay`, then every `rate` seconds until cancelled.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(KeyOf(method));
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(KeyOf(method));
  }
  void CancelInvoke();
  bool IsInvoking() const;

  // Runs a routine owned by this behaviour; its first step runs at once. Returns an id.
  int StartCoroutine(Routine routine);
  void StopCoroutine(int id);
  void StopAllCoroutines();

 protected:
  void SetClipsSubtree() { clipsSubtree_ = true; }

 private:
  friend class Engine;
  friend class GameObject;

  template <class M>
  static std::string KeyOf(M method) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }
  void ScheduleInvoke(std::string key, std::function<void()> call, float delay, float rate);
  void CancelInvokeKey(const std::string& key);
  bool IsInvokingKey(const std::string& key) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledActive_ = false;  // OnEnable has run and OnDisable has not since
  bool destroyed_ = false;
  size_t behaviourIndex_ = 0;  // slot in the engine's list of behaviours
  bool scheduled_ = false;     // has started a routine or delayed call: stopping must look
  bool clipsSubtree_ = false;
  // Copies the concrete component for Instantiate; set by AddComponent.
  std::unique_ptr<Behaviour> (*cloner_)(const Behaviour&) = nullptr;
};

// Older name used across the code for "a behaviour attached to an object".
using Component = Behaviour;

}  // namespace engine
