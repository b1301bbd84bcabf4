/*
 * Keeps the scene tree consistent: an object's parent pointer, its place in the parent's child
 * list or the host's root list, and its active state. Moves detach first and then attach, and the
 * host is told when activity in the hierarchy changes, unless it is batching. Lookups by name walk
 * the child lists and skip objects awaiting destruction.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ObjectHost.h"

namespace engine {

GameObject::GameObject(Engine& engine, ObjectHost& host, std::string n)
    : name(std::move(n)), engine_(&engine), host_(&host), transform_(this) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Taken before the flag changes, because the host is told only when the effective state flips:
  // switching on a child of an inactive parent just stores the flag.
  bool was = activeInHierarchy();
  active_ = active;
  if (host_->Batching()) return;
  if (was && !active) host_->RefreshActivation(this);
  if (!was && activeInHierarchy()) host_->RefreshActivation(this);
}

bool GameObject::KeptAcrossLoads() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

GameObject* GameObject::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : host_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;  // roots keep their order
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The limit is the length after removal, so index is the final place: A in A, B, C moved to 2
  // gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::DetachFromParent() {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
  } else {
    host_->RemoveRoot(this);
  }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  bool wasActive = activeInHierarchy();
  // World values depend on the current parent chain, so they are read before detaching.
  Vec3 worldPos = transform_.Position();
  float worldScaleX = transform_.LossyScale();
  float worldRot = transform_.LocalToWorld().RotationDegrees();
  DetachFromParent();
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(this);
  else
    host_->AddRoot(this);
  if (worldPositionStays) {
    float parentScale = newParent ? newParent->transform().LossyScale() : 1.f;
    float parentRot = newParent ? newParent->transform().LocalToWorld().RotationDegrees() : 0.f;
    // Skips zero scales, which would divide by zero. With world scale 2, new parent scale 4 and
    // local x 2, ratio is 0.25 and local x becomes 0.5.
    if (parentScale != 0 && transform_.localScale.x != 0) {
      float ratio = (worldScaleX / parentScale) / transform_.localScale.x;
      transform_.localScale = transform_.localScale * ratio;
    }
    transform_.localRotation = worldRot - parentRot;
    transform_.SetPosition(worldPos);
  }
  bool isActive = activeInHierarchy();
  if (wasActive != isActive && !host_->Batching()) host_->RefreshActivation(this);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Only the first live child of that name is followed, with no return to a later namesake if
    // the rest of the path fails.
    const GameObject* next = nullptr;
    for (GameObject* c : current->children_)
      if (c->name == part && !c->destroyPending_) {
        next = c;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // current is still this only when the path was empty, which finds nothing.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDeep(std::string_view n) const {
  for (GameObject* c : children_) {
    if (c->destroyPending_) continue;
    if (c->name == n) return c;
    if (GameObject* found = c->FindDeep(n)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name + "/" + path;
  return path;
}

GameObject* GameObject::AddChild(std::string childName) {
  return host_->CreateObject(std::move(childName), this);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
  component->gameObject_ = this;
  // Taken before the move empties component; the host is told last, when owner and list are
  // already set.
  Behaviour* raw = component.get();
  components_.push_back(std::move(component));
  host_->OnComponentAttached(raw);
}

}  // namespace engine
