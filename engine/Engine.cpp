/*
 * Carries game objects and their behaviours from creation through activation, updates and drawing
 * to teardown. objects_ owns the game objects, while roots_ and the children lists hold plain
 * pointers that give the tree its order. Destroy only queues; Step drains the queues after the
 * frame's logic has run. Torn-down objects wait in graveyard_ until the outermost teardown ends,
 * so the passes that tidy the pointer lists can still read them.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A partial path must begin at a name boundary: "shop/buy" matches "main/shop/buy" but not
// "main/workshop/buy", where the character before the match is 'k' instead of '/'.
bool PathEndsWith(const GameObject* o, std::string_view nameOrPath) {
  if (o->name == nameOrPath) return true;
  if (nameOrPath.find('/') == std::string_view::npos) return false;
  std::string path = o->Path();
  return path.size() >= nameOrPath.size() &&
         path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
         (path.size() == nameOrPath.size() || path[path.size() - nameOrPath.size() - 1] == '/');
}
}  // namespace

Engine::Engine(EngineOptions options)
    : screenWidth_(options.screenWidth), screenHeight_(options.screenHeight) {
  resources.SetContentDir(options.contentDir);
  uint64_t seed = options.seed;
  if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  random.Seed(seed);
  ResetLogOnce();
}

// Routines, delayed calls and tweens go first, while the objects they may refer to still exist.
// Persistent roots are destroyed here too, and their OnDisable and OnDestroy run while the
// engine's member services are still alive.
Engine::~Engine() {
  scheduler.Clear();
  tweens.KillAll();
  DestroyRoots(false);
  objects_.clear();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, *this, std::move(name));
  GameObject* raw = object.get();
  raw->objectIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

void Engine::AddRoot(GameObject* object) { roots_.push_back(object); }
void Engine::RemoveRoot(GameObject* object) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

// Under a batch the waking is left to EndBatch, and on an inactive object to the RefreshActivation
// that follows its activation.
void Engine::OnComponentAttached(Behaviour* component) {
  component->behaviourIndex_ = behaviours_.size();
  behaviours_.push_back(component);
  if (!Batching() && component->gameObject()->activeInHierarchy()) RefreshActivation(component->gameObject());
}

// Only the outermost EndBatch wakes anything. It walks the whole tree from a copy of roots_, since
// Awake and OnEnable may add or remove roots; behaviours already awake are passed over by their
// flags.
void Engine::EndBatch() {
  if (batch_ > 0 && --batch_ == 0) {
    auto roots = roots_;
    for (GameObject* r : roots) RefreshActivation(r);
  }
}

// Brings a subtree's behaviours in line with its active state. awoken_ and enabledActive_ record
// what has been called, so repeating the walk is harmless: Awake runs once, even on a disabled
// behaviour, and OnEnable alternates with OnDisable.
void Engine::RefreshActivation(GameObject* object) {
  Ref<GameObject> guard(object);
  bool active = object->activeInHierarchy() && !object->destroyPending_;
  // Callbacks may attach components or destroy the object, so the size is read again on each pass
  // and the guard is tested before the object is touched.
  for (size_t i = 0; i < object->components_.size() && guard; ++i) {
    Behaviour* c = object->components_[i].get();
    if (c->destroyed_) continue;
    if (active) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!guard || c->destroyed_) continue;
      }
      // Awake may have deactivated the object, which the value in active, taken before the loop,
      // would not show.
      if (c->enabled_ && !c->enabledActive_ && object->activeInHierarchy()) {
        c->enabledActive_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(Ref<Behaviour>(c));
      }
    } else if (c->enabledActive_) {
      c->enabledActive_ = false;
      c->OnDisable();
      // Going inactive ends the routines but leaves delayed calls queued; those are cancelled when
      // the component is destroyed.
      if (c->scheduled_) scheduler.StopRoutines(c);
    }
  }
  if (!guard) return;
  auto children = object->children_;
  for (GameObject* child : children) {
    // A child's own flag decides nothing when the parent went inactive; it does when active.
    if (!active || child->activeSelf()) RefreshActivation(child);
  }
}

// Expects an open batch, as Instantiate provides; otherwise attaching a component to an active
// copy would wake it before the rest of the tree exists.
GameObject* Engine::CloneTree(GameObject* original, GameObject* parent) {
  GameObject* copy = CreateObject(original->name, parent);
  copy->active_ = original->active_;
  copy->opacity = original->opacity;
  Transform& t = copy->transform();
  const Transform& o = original->transform();
  t.localPosition = o.localPosition;
  t.localScale = o.localScale;
  t.localRotation = o.localRotation;
  t.anchorMin = o.anchorMin;
  t.anchorMax = o.anchorMax;
  t.pivot = o.pivot;
  t.sizeDelta = o.sizeDelta;
  for (auto& c : original->components_) {
    if (c->destroyed_) continue;
    if (!c->cloner_) {
      LogError("component on \"" + original->name + "\" cannot be copied");
      continue;
    }
    copy->Attach(c->cloner_(*c));
  }
  auto children = original->children_;
  for (GameObject* child : children)
    if (!child->destroyPending_) CloneTree(child, copy);
  return copy;
}

// The copy is built as a root and then moved under its parent, all in one batch, so Awake first
// runs on a complete tree in its final place. Inside a caller's batch, waking waits for that outer
// one to end.
GameObject* Engine::Instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  BeginBatch();
  GameObject* copy = CloneTree(original, nullptr);
  if (parent) copy->SetParent(parent, worldPositionStays);
  EndBatch();
  return copy;
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  // The mark keeps a second call from queueing the object again, and makes FindActive skip it and
  // its subtree at once.
  object->destroyPending_ = true;
  destroyObjects_.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Behaviour* component) {
  if (!component || component->destroyed_) return;
  // No mark is set here, so a component can be queued twice; once the first entry is handled, the
  // second reference reads null and is skipped.
  destroyComponents_.push_back(Ref<Behaviour>(component));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // DestroyRoots checks the persistent flag on roots only, so a child has to become a root to be
  // kept.
  if (object->parent()) object->SetParent(nullptr, true);
  object->persistent_ = true;
}

// OnDestroy is called only on behaviours that had Awake, and after OnDisable. The memory stays
// with the owner's components_ list.
void Engine::DestroyComponentNow(Behaviour* c) {
  if (c->destroyed_) return;
  if (c->enabledActive_) {
    c->enabledActive_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  // Only a behaviour that ever scheduled something has entries to stop.
  if (c->scheduled_) {
    scheduler.StopRoutines(c);
    scheduler.CancelInvokes(c, nullptr);
  }
  c->Invalidate();
  size_t slot = c->behaviourIndex_;
  // The slot is nulled, not erased, so the other stored indices stay right until CompactBehaviours
  // renumbers them.
  if (slot < behaviours_.size() && behaviours_[slot] == c) behaviours_[slot] = nullptr;
}

// Keeps the attach order: [A, null, B] becomes [A, B] and B's index changes from 2 to 1. Writing
// in place works because kept never passes the entry being read.
void Engine::CompactBehaviours() {
  size_t kept = 0;
  for (Behaviour* b : behaviours_) {
    if (!b) continue;
    b->behaviourIndex_ = kept;
    behaviours_[kept++] = b;
  }
  behaviours_.resize(kept);
}

void Engine::DestroyNow(GameObject* object) {
  ++teardownDepth_;
  DestroyTree(object);
  if (--teardownDepth_ == 0) graveyard_.clear();
}

// Works from the leaves up: children, then own components, then the links to the parent, then
// ownership. While clearingChildren_ is set, children leave this object's list alone and are
// dropped in one pass, which keeps wide parents linear.
void Engine::DestroyTree(GameObject* object) {
  object->destroyPending_ = true;
  object->clearingChildren_ = true;
  auto children = object->children_;
  for (GameObject* child : children)
    if (child->objectIndex_ != kGone) DestroyTree(child);
  object->clearingChildren_ = false;
  std::erase_if(object->children_, [](const GameObject* c) { return c->objectIndex_ == kGone; });
  for (size_t i = 0; i < object->components_.size(); ++i) DestroyComponentNow(object->components_[i].get());
  if (GameObject* parent = object->parent_) {
    if (parent->clearingChildren_)
      object->parent_ = nullptr;  // the parent drops the whole list in one pass
    else
      object->DetachFromParent();
  } else if (!clearingRoots_) {
    RemoveRoot(object);
  }
  object->Invalidate();
  size_t slot = object->objectIndex_;
  if (slot >= objects_.size() || objects_[slot].get() != object) return;
  std::unique_ptr<GameObject> doomed = std::move(objects_[slot]);
  // The last object fills the hole: removing slot 1 of 5 moves slot 4 to 1 and updates its index.
  // The order of objects_ carries no meaning, as the tree order lives in roots_ and children_.
  if (slot + 1 < objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->objectIndex_ = slot;
  }
  objects_.pop_back();
  doomed->objectIndex_ = kGone;
  graveyard_.push_back(std::move(doomed));
}

void Engine::DestroyRoots(bool keepPersistent) {
  ++teardownDepth_;
  clearingRoots_ = true;
  auto roots = roots_;
  for (GameObject* r : roots)
    if (r->objectIndex_ != kGone && !(keepPersistent && r->persistent_)) DestroyTree(r);
  clearingRoots_ = false;
  // This has to come before the graveyard is cleared, because the test reads the index of
  // destroyed roots.
  std::erase_if(roots_, [](const GameObject* r) { return r->objectIndex_ == kGone; });
  if (--teardownDepth_ == 0) graveyard_.clear();
}

void Engine::DestroyBatch(const std::vector<Ref<GameObject>>& objects) {
  // Siblings destroyed together leave their parent's list (or the roots) in one pass.
  ++teardownDepth_;
  std::vector<GameObject*> parents;
  bool roots = false;
  for (const auto& ref : objects) {
    GameObject* o = ref.get();
    if (!o) continue;
    if (GameObject* p = o->parent_) {
      // The flag doubles as a "seen" mark, so a parent of many queued siblings is listed once.
      if (!p->clearingChildren_) parents.push_back(p);
      p->clearingChildren_ = true;
    } else {
      roots = true;
    }
  }
  // A callback inside DestroyRoots can lead here, so the outer pass gets its flag back and stays
  // in charge of tidying roots_.
  bool wasClearingRoots = clearingRoots_;
  clearingRoots_ = clearingRoots_ || roots;
  for (const auto& ref : objects)
    if (GameObject* o = ref.get()) DestroyTree(o);
  auto gone = [](const GameObject* c) { return c->objectIndex_ == kGone; };
  for (GameObject* p : parents) {  // alive, or kept in the graveyard until the end
    p->clearingChildren_ = false;
    std::erase_if(p->children_, gone);
  }
  clearingRoots_ = wasClearingRoots;
  if (roots && !clearingRoots_) std::erase_if(roots_, gone);
  if (--teardownDepth_ == 0) graveyard_.clear();
}

void Engine::ProcessDestroyQueue() {
  bool any = !destroyComponents_.empty() || !destroyObjects_.empty();
  // OnDisable and OnDestroy may queue more, so this repeats until both lists stay empty. Each list
  // is moved out first, so new entries never disturb the one being walked.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
      Behaviour* c = ref.get();
      if (!c) continue;
      GameObject* owner = c->gameObject();
      DestroyComponentNow(c);
      auto& list = owner->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                 list.end());
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    DestroyBatch(objects);
  }
  if (any) CompactBehaviours();
}

void Engine::DestroySceneObjects() {
  DestroyRoots(true);
  CompactBehaviours();
}

void Engine::RunUpdates() {
  auto starting = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : starting) {
    Behaviour* b = ref.get();
    // An entry that is inactive now is dropped without harm: enabling it again queues it again
    // while started_ is false.
    if (b && !b->started_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->Start();
    }
  }
  // The count is fixed up front, so behaviours attached during an Update wait for the next frame.
  // Indexing also survives the list growing.
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
  }
}

// Time moves first, so everything after it sees the new frame. The destroy queue is drained before
// the scene change and again after it, so whatever the change queues also goes within this frame.
void Engine::Step(float dt) {
  time.deltaTime = dt;
  time.time += dt;
  ++time.frameCount;
  clock.Advance(dt);
  input.BeginFrame();
  localization.MarkReady();
  events.Process();
  physics.Step(dt);
  RunUpdates();
  scheduler.Update();
  tweens.Update(dt);
  services.Update(dt);
  ProcessDestroyQueue();
  scenes.EndFrame();
  ProcessDestroyQueue();
}

void Engine::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
  // Rounding matters: 1 second divided by a float 1/60 comes to just under 60, which truncation
  // would turn into 59 frames.
  StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
}

void Engine::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

Rect Engine::SafeCanvasRect() const {
  Vec2 size = CanvasSize();
  // Insets arrive in pixels: at 2 pixels per canvas unit, a top inset of 80 lowers the top edge by
  // 40 units. Negative insets count as zero.
  Insets in = safeInsets_ * (1 / PixelsPerCanvasUnit());
  float left = -size.x / 2 + std::max(in.left, 0.f), right = size.x / 2 - std::max(in.right, 0.f);
  float bottom = -size.y / 2 + std::max(in.bottom, 0.f), top = size.y / 2 - std::max(in.top, 0.f);
  // A screen wider than the canvas keeps the layout in the middle of its safe part.
  float spare = std::max(0.f, right - left - kCanvasWidth);
  // With 100 units to spare, each side moves in by 50.
  left += spare / 2;
  right -= spare / 2;
  return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

Affine Engine::WorldToScreen() const {
  // World y points up and screen y down, hence the negative scale. On a 720 by 1280 screen at 1
  // pixel per canvas unit, world (1, 1) lands at (360 + 128, 640 - 128) = (488, 512).
  float pixelsPerUnit = PixelsPerCanvasUnit() * kCanvasUnitsPerWorldUnit;
  return Affine::Translate({screenWidth_ / 2.f, screenHeight_ / 2.f}) *
         Affine::Scale({pixelsPerUnit, -pixelsPerUnit});
}

void Engine::Render(Painter& painter) {
  Affine toScreen = WorldToScreen();
  for (GameObject* root : events.DrawOrder()) RenderObject(root, painter, toScreen, 1);
}

// Opacity multiplies down the tree, so 0.5 under 0.5 draws at 0.25, and a nearly invisible object
// skips its whole subtree. The first active clipping component clips the object's own drawing as
// well as its children.
void Engine::RenderObject(GameObject* object, Painter& painter, const Affine& parentToScreen, float opacity) {
  if (!object->active_) return;
  float op = opacity * object->opacity;
  if (op <= 0.002f) return;
  DrawState state{parentToScreen * object->transform().LocalToParent(), op};
  const Behaviour* clip = nullptr;
  for (auto& c : object->components_)
    if (c->ClipsSubtree() && c->isActiveAndEnabled()) {
      clip = c.get();
      break;
    }
  if (clip) painter.PushClip(clip->SubtreeClip(), state);
  for (auto& c : object->components_)
    if (c->IsDrawable() && c->enabled_ && !c->destroyed_) c->Draw(painter, state);
  for (GameObject* child : object->children_) RenderObject(child, painter, state.toScreen, op);
  if (clip) painter.PopClip();
}

GameObject* Engine::FindActive(std::string_view nameOrPath) const {
  GameObject* found = nullptr;
  // Roots and children are pushed in reverse so that they pop in tree order; the search runs to
  // the end because the last match wins.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->active_ || o->destroyPending_) continue;
    if (PathEndsWith(o, nameOrPath)) found = o;  // later in draw order = on top
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return found;
}

GameObject* Engine::FindAnywhere(std::string_view name) const {
  for (GameObject* r : roots_) {
    if (r->name == name && !r->destroyPending_) return r;
    if (GameObject* f = r->FindDeep(name)) return f;
  }
  return nullptr;
}

}  // namespace engine
