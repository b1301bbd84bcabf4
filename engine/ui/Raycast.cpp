#include "engine/ui/Raycast.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

bool Hits(const GameObject* o, Vec2 local) {
  for (auto& c : o->components()) {
    Behaviour* b = c.get();
    if (!b->enabled()) continue;
    if (auto* t = dynamic_cast<const PointerTarget*>(b); t && t->HitsPointer(local)) return true;
  }
  return false;
}

// True when `o` carries a mask that the point lies outside of (or that has collapsed).
bool OutsideMask(const GameObject* o, const Affine& toWorld, Vec2 world) {
  const Mask* mask = EnabledMask(*o);
  if (!mask) return false;
  return std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) <= 1e-12f ||
         !mask->Contains(toWorld.Inverse().Apply(world));
}

void Walk(GameObject* o, const Affine& parentToWorld, float parentOpacity, Vec2 world, GameObject*& top) {
  if (!o->activeSelf() || o->IsDestroyPending()) return;
  // What the player cannot see yet (or any more) takes no input, nor does anything below it.
  float opacity = parentOpacity * o->opacity;
  if (opacity <= kMinInputOpacity) return;
  for (auto& c : o->components())
    if (auto* p = dynamic_cast<FadingPanel*>(c.get()); p && p->enabled() && !p->blocksRaycasts) return;
  Affine toWorld = parentToWorld * o->transform().LocalToParent();
  // A masked subtree shows nothing outside its mask, so nothing there can be hit.
  if (OutsideMask(o, toWorld, world)) return;
  if (!o->components().empty() && std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) > 1e-12f &&
      Hits(o, toWorld.Inverse().Apply(world)))
    top = o;
  for (GameObject* child : o->children()) Walk(child, toWorld, opacity, world, top);
}

}  // namespace

float DrawnOpacity(const GameObject* object) {
  float opacity = 1;
  for (const GameObject* o = object; o; o = o->parent()) opacity *= o->opacity;
  return opacity;
}

GameObject* RaycastTop(const Engine& engine, Vec2 world) {
  GameObject* top = nullptr;
  for (GameObject* root : RootsInDrawOrder(engine)) Walk(root, Affine{}, 1.f, world, top);
  return top;
}

}  // namespace engine
