#include "engine/ui/BackKeyHandler.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Keeps the last open handler met in draw order: the one drawn on top.
void Walk(const GameObject* o, BackKeyHandler*& top) {
  if (!o->activeSelf() || o->IsDestroyPending()) return;
  for (auto& c : o->components())
    if (auto* h = dynamic_cast<BackKeyHandler*>(c.get());
        h && c->isActiveAndEnabled() && h->IsOpenForBackKey())
      top = h;
  for (const GameObject* child : o->children()) Walk(child, top);
}

}  // namespace

BackKeyHandler* TopmostOpenBackKeyHandler(const Engine& engine) {
  BackKeyHandler* top = nullptr;
  for (const GameObject* root : RootsInDrawOrder(engine)) Walk(root, top);
  return top;
}

}  // namespace engine
