#pragma once
// A component's weak reference to an object (or component) that survives Instantiate:
// when the holder is copied along with its object, a target that lay inside the original
// holder's subtree becomes the matching object of the copy. Targets elsewhere are shared.
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class SubtreeRef {
 public:
  SubtreeRef() = default;
  SubtreeRef(const SubtreeRef& o) : ref_(o.ref_), holder_(o.holder_) { RecordPath(o); }
  SubtreeRef& operator=(const SubtreeRef& o) {
    ref_ = o.ref_;
    holder_ = o.holder_;
    RecordPath(o);
    return *this;
  }

  // `holder` is the object of the component that keeps the reference.
  void Set(T* target, GameObject* holder) {
    ref_ = Ref<T>(target);
    holder_ = Ref<GameObject>(holder);
    path_.clear();
    pending_ = false;
  }

  // The target; in a copy, first resolved against the copy's own object.
  T* Get(GameObject* holder) const {
    if (pending_) Resolve(holder);
    return ref_.get();
  }

 private:
  static GameObject* ObjectOf(T* t) {
    if constexpr (std::is_same_v<T, GameObject>)
      return t;
    else
      return t ? t->gameObject() : nullptr;
  }

  // Remembers where the target sits below the original holder: child indices, then which
  // component of type T on that object.
  void RecordPath(const SubtreeRef& o) {
    path_.clear();
    pending_ = false;
    if (o.pending_) {  // a copy of a copy that was never resolved
      path_ = o.path_;
      pending_ = true;
      return;
    }
    T* target = o.ref_.get();
    GameObject* holder = o.holder_.get();
    GameObject* object = ObjectOf(target);
    if (!target || !holder || !object) return;
    std::vector<int> up;
    GameObject* at = object;
    for (; at && at != holder; at = at->parent()) up.push_back(at->GetSiblingIndex());
    if (at != holder) return;  // outside the holder's subtree: the copy shares it
    path_.assign(up.rbegin(), up.rend());
    int nth = -1;
    if constexpr (!std::is_same_v<T, GameObject>) {
      nth = 0;
      for (auto& c : object->components()) {
        if (c.get() == target) break;
        if (dynamic_cast<T*>(c.get())) ++nth;
      }
    }
    path_.push_back(nth);
    pending_ = true;
  }

  void Resolve(GameObject* holder) const {
    pending_ = false;
    if (!holder || holder == holder_.get()) return;  // still the original
    GameObject* at = holder;
    for (size_t i = 0; at && i + 1 < path_.size(); ++i) at = at->GetChild(path_[i]);
    holder_ = Ref<GameObject>(holder);
    ref_ = nullptr;
    if (!at) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      ref_ = Ref<T>(at);
    } else {
      int nth = path_.back();
      for (auto& c : at->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && nth-- == 0) {
          ref_ = Ref<T>(t);
          break;
        }
    }
  }

  mutable Ref<T> ref_;
  mutable Ref<GameObject> holder_;
  mutable std::vector<int> path_;
  mutable bool pending_ = false;
};

}  // namespace engine
