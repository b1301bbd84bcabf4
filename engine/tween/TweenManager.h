#pragma once
// Every running tween of one engine. A tween animates one property of one object from the
// value it has when the tween starts (after its delay) to a target; it belongs to that
// object and dies silently with it. Advanced once per frame after routines and delayed calls.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/KeyCurve.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// What a tween belongs to: an object, or the object a component sits on.
struct TweenTarget {
  TweenTarget(GameObject* object) : object(object) {}
  TweenTarget(const Behaviour* component) : object(component ? component->gameObject() : nullptr) {}
  GameObject* object;
};

class TweenManager {
 public:
  TweenManager() = default;
  // Curves follow `motion` (calm while it is reduced); it must outlive the manager.
  explicit TweenManager(const Motion& motion) : motion_(&motion) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- creating (durations in seconds; 0 lands on the next tween update) ---
  Tween LocalMoveX(TweenTarget target, float to, float duration);
  Tween LocalMoveY(TweenTarget target, float to, float duration);
  Tween LocalMoveZ(TweenTarget target, float to, float duration);
  Tween MoveX(TweenTarget target, float to, float duration);  // world position
  Tween MoveY(TweenTarget target, float to, float duration);
  Tween MoveZ(TweenTarget target, float to, float duration);
  Tween Scale(TweenTarget target, float to, float duration);  // all three axes alike
  Tween ScaleX(TweenTarget target, float to, float duration);
  Tween ScaleY(TweenTarget target, float to, float duration);
  Tween RotateZ(TweenTarget target, float degrees, float duration);
  Tween Fade(TweenTarget target, float opacity, float duration);
  // Any built-in property by kind (scripts, tables).
  Tween Play(TweenTarget target, TweenProperty property, float to, float duration);
  // A float reached through `get`/`set` (a slider value, a sprite width), owned by `owner`:
  // it stops when the owner is destroyed, so the pair may capture what the owner owns.
  Tween To(TweenTarget owner, std::function<float()> get, std::function<void(float)> set, float to,
           float duration);

  // --- stopping ---
  // Stops every tween of the object; with `complete` each lands on its end value and runs
  // its completion (which may start new tweens; those keep running). Returns how many.
  int Kill(TweenTarget target, bool complete = false);
  void Kill(Tween tween, bool complete = false);
  // Stops every tween, running no completion.
  void KillAll();
  // Stops, running no completion, every tween whose object goes with the scene: those of
  // objects kept across scene loads (an overlay of the platform services) run on.
  void KillSceneTweens();

  // --- asking ---
  bool IsTweening(TweenTarget target) const;
  bool IsActive(Tween tween) const;
  // Tweens waiting or running.
  int ActiveCount() const;

  // Advances every tween by `dt` seconds of game time. Tweens created meanwhile (from a
  // callback) first move on the next update.
  void Update(float dt);

 private:
  friend class Tween;
  const Motion* motion_ = nullptr;
  struct State {
    uint32_t id = 0;
    TweenProperty property = TweenProperty::Custom;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool relative = false;
    bool started = false;
    bool dead = false;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    float target = 0;        // end value, or the amount when relative
    float from = 0, to = 0;  // fixed at the start
    double elapsed = 0;      // since creation, delay included
    Ref<GameObject> owner;
    Ref<GameObject> link;  // a second object the tween dies with (when linked)
    bool linked = false;
    std::shared_ptr<const KeyCurve> curve;
    std::function<float()> get;
    std::function<void(float)> set;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
  };

  Tween Create(GameObject* owner, TweenProperty property, float to, float duration,
               std::function<float()> get = {}, std::function<void(float)> set = {});
  State* Find(uint32_t id);
  const State* Find(uint32_t id) const;
  // Live owner of a tween that may still act, or null (then the tween is dropped).
  static GameObject* LiveOwner(const State& s);
  float Read(const State& s, const GameObject& owner) const;
  void Write(State& s, GameObject& owner, float value);
  void Start(State& s, GameObject& owner);
  // Value `u` (0..1) of the way through loop number `loop`.
  float ValueIn(const State& s, long long loop, float u) const;
  float ValueAt(const State& s, double t) const;  // `t` seconds after the start
  float EndValue(const State& s) const;           // where the last loop lands
  void Advance(State& s, GameObject& owner, float dt);
  void CompleteById(const std::vector<uint32_t>& ids);
  // Drops ended tweens and takes in the ones created meanwhile, once nothing iterates.
  void Settle();

  std::vector<State> active_;
  // Created while active_ is walked; a deque so that growing it moves no tween.
  std::deque<State> pending_;
  int busy_ = 0;  // > 0 while active_ is walked (callbacks may run)
  uint32_t nextId_ = 1;
};

}  // namespace engine
