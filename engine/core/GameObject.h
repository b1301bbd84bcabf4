#pragma once
// A node of the scene tree: a name, an active flag, a transform, an opacity and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class ObjectHost;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, ObjectHost& host, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  // Own opacity; what is drawn multiplies the opacities of every ancestor.
  float opacity = 1;

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Marked for destruction (takes effect at the end of the frame).
  bool IsDestroyPending() const { return destroyPending_; }
  // Kept alive across scene loads: it or its root was marked with DontDestroyOnLoad.
  bool KeptAcrossLoads() const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Moves under `parent` (nullptr: a scene root). With worldPositionStays the world
  // position is kept, otherwise the local position is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  // Direct child by name, or a path of names "a/b/c" below this object.
  GameObject* Find(std::string_view path) const;
  // First object named `name` anywhere below this object (depth first).
  GameObject* FindDeep(std::string_view name) const;
  // Path of names from the scene root, "Canvas/Panel/btnNext".
  std::string Path() const;

  // Creates a child object.
  GameObject* AddChild(std::string childName);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
      c->cloner_ = [](const Behaviour& b) -> std::unique_ptr<Behaviour> {
        return std::make_unique<T>(static_cast<const T&>(b));
      };
    }
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Behaviour;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (GameObject* ch : children_)
      if (includeInactive || ch->activeSelf()) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Behaviour> component);
  void DetachFromParent();

  Engine* engine_;
  ObjectHost* host_;  // the same engine, as far as the object tree goes
  Transform transform_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;  // kept alive across scene loads
  // While its children are destroyed with it, they leave children_ in one pass afterwards.
  bool clearingChildren_ = false;
  size_t objectIndex_ = 0;  // slot in the engine's list of objects; kGone once destroyed
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace engine
