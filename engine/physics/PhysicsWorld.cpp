/*
 * Step moves the bodies, collects overlapping pairs and then tells both sides of each new pair.
 * Queries and contacts go through the same filter, ForEachLive, so they agree on which colliders
 * exist. Handlers run only after the contact search has finished, so they cannot disturb the lists
 * it walks.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DrawOrder.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A pending destroy on an ancestor counts too, hence the walk to the root.
bool BeingDestroyed(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->IsDestroyPending()) return true;
  return false;
}

int ComponentIndex(const Collider2D* c) {
  const auto& list = c->gameObject()->components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == c) return static_cast<int>(i);
  return -1;
}

// Colliders on one object have no draw order between them, so their component order decides.
bool ColliderDrawnBefore(const Collider2D* a, const Collider2D* b) {
  if (a->gameObject() == b->gameObject()) return ComponentIndex(a) < ComponentIndex(b);
  return DrawnBefore(a->gameObject(), b->gameObject());
}

// The smaller id goes in the high half, so ids (7, 3) and (3, 7) give the same key.
uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

template <class T>
void RemoveRef(std::vector<Ref<T>>& list, T* item) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [item](const Ref<T>& r) { return !r || r.get() == item; }),
      list.end());
}

}  // namespace

void PhysicsWorld::Register(Collider2D* collider) {
  // An unregistered collider may still have its old entry; keeping both would visit it twice.
  if (collider->listed_) {
    RemoveRef(colliders_, collider);  // re-enabled: it moves to the end, as if new
  }
  collider->contactId_ = ++nextContactId_;
  collider->registered_ = collider->listed_ = true;
  colliders_.emplace_back(collider);
}

void PhysicsWorld::Unregister(Collider2D* collider) {
  // Left in the list for now: a scene unload unregisters every collider, one by one.
  if (!collider->registered_) return;
  collider->registered_ = false;
  // Sweeps once more than half the entries are waiting: with 10 listed, the fifth removal returns
  // here (10 <= 10) and the sixth sweeps.
  if (++unregistered_ * 2 <= colliders_.size()) return;
  std::erase_if(colliders_, [](const Ref<Collider2D>& r) {
    Collider2D* c = r.get();
    if (c && c->registered_) return false;
    // Tells a later Register that there is no old entry to remove.
    if (c) c->listed_ = false;
    return true;
  });
  unregistered_ = 0;
}

void PhysicsWorld::Register(Rigidbody2D* body) {
  // Removing first keeps the body listed once; a duplicate would be moved twice per step.
  RemoveRef(bodies_, body);
  bodies_.emplace_back(body);
}
void PhysicsWorld::Unregister(Rigidbody2D* body) { RemoveRef(bodies_, body); }

template <class Visit>
void PhysicsWorld::ForEachLive(Visit&& visit) const {
  for (const Ref<Collider2D>& ref : colliders_) {
    Collider2D* c = ref.get();
    if (!c || !c->registered_ || !c->isActiveAndEnabled() || BeingDestroyed(c->gameObject())) continue;
    Rigidbody2D* body = c->attachedRigidbody();
    // A collider without a body passes; only a body that is present but not simulating hides it.
    if (body && !body->IsSimulating()) continue;
    visit(c, body != nullptr);
  }
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 world) const {
  Collider2D* top = nullptr;
  ForEachLive([&](Collider2D* c, bool) {
    if (c->WorldCircle().Contains(world) && (!top || ColliderDrawnBefore(top, c))) top = c;
  });
  return top;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 world) const {
  std::vector<Collider2D*> hits;
  ForEachLive([&](Collider2D* c, bool) {
    if (c->WorldCircle().Contains(world)) hits.push_back(c);
  });
  std::sort(hits.begin(), hits.end(), ColliderDrawnBefore);
  return hits;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius) const {
  // A negative radius becomes 0, so the query acts as a point.
  Circle query{center, std::max(radius, 0.f)};
  std::vector<Collider2D*> hits;
  ForEachLive([&](Collider2D* c, bool) {
    if (c->WorldCircle().Overlaps(query)) hits.push_back(c);
  });
  std::sort(hits.begin(), hits.end(), ColliderDrawnBefore);
  return hits;
}

void PhysicsWorld::Step(float dt) {
  Integrate(dt);
  FindContacts();
  ReportEnters();
}

void PhysicsWorld::Integrate(float dt) {
  for (const Ref<Rigidbody2D>& ref : bodies_) {
    Rigidbody2D* b = ref.get();
    if (!b || !b->IsSimulating()) continue;
    // Velocity changes before position, so gravity acts in the same step: from rest with scale 1
    // and dt 0.1, y velocity becomes -0.981 and the body moves -0.0981.
    if (!b->isKinematic()) b->velocity = b->velocity + gravity * (b->gravityScale * dt);
    Transform& t = b->transform();
    if (b->velocity.x != 0 || b->velocity.y != 0) {
      Vec3 p = t.Position();
      t.SetPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
    }
    if (!b->freezeRotation && b->angularVelocity != 0) t.localRotation += b->angularVelocity * dt;
  }
}

void PhysicsWorld::FindContacts() {
  // Circles are computed once per collider here, after the bodies have moved, rather than once per
  // pair.
  live_.clear();
  ForEachLive([&](Collider2D* c, bool body) {
    Circle w = c->WorldCircle();
    live_.push_back({c, c->contactId_, w.center, w.radius, c->isTrigger, body});
  });
  nextContacts_.clear();
  for (size_t i = 0; i < live_.size(); ++i) {
    const Live& a = live_[i];
    // Starting at i + 1 tests each pair once and never a collider against itself.
    for (size_t j = i + 1; j < live_.size(); ++j) {
      const Live& b = live_[j];
      if (!(a.trigger || b.trigger) || !(a.body || b.body)) continue;
      if (a.collider->gameObject() == b.collider->gameObject()) continue;
      if (!Circle{a.center, a.radius}.Overlaps({b.center, b.radius})) continue;
      uint64_t key = PairKey(a.id, b.id);
      nextContacts_.push_back(key);
      // contacts_ holds last step's keys, sorted as the binary search requires. A key found there
      // was already touching, so only new pairs are queued.
      if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
        enters_.emplace_back(a.collider, b.collider);
    }
  }
  // Pairs that are not seen this step (separated, disabled, destroyed) are forgotten.
  std::sort(nextContacts_.begin(), nextContacts_.end());
  contacts_.swap(nextContacts_);
  // These are raw pointers, dropped before handlers get a chance to destroy colliders.
  live_.clear();
}

namespace {
// Tells every active behaviour on `self`'s object that `other` touched it.
void NotifyEnter(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
  Collider2D* s = self.get();
  if (!s || !other || !s->isActiveAndEnabled()) return;
  GameObject* go = s->gameObject();
  // Tested before each pass, because a handler may destroy the object whose components are being
  // walked.
  Ref<GameObject> guard(go);
  // Index loop: a handler may add components; those join from the next contact on.
  size_t count = go->components().size();
  // The size is read again each pass because a handler may also remove components.
  for (size_t i = 0; i < count && guard && i < go->components().size(); ++i) {
    Behaviour* b = go->components()[i].get();
    Collider2D* o = other.get();
    if (!o) return;
    if (b->isActiveAndEnabled()) b->OnTriggerEnter2D(o);
  }
}
}  // namespace

void PhysicsWorld::ReportEnters() {
  // A handler may deactivate or destroy either side: each side is checked again before it is told.
  for (size_t i = 0; i < enters_.size(); ++i) {
    NotifyEnter(enters_[i].first, enters_[i].second);
    NotifyEnter(enters_[i].second, enters_[i].first);
  }
  enters_.clear();
}

}  // namespace engine
