/*
 * Orders two objects by lifting the deeper one to the other's depth, then climbing both together
 * until they share a parent, where sibling index decides.
 */
#include "engine/physics/DrawOrder.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}
}  // namespace

bool DrawnBefore(const GameObject* a, const GameObject* b) {
  if (a == b) return false;
  int da = Depth(a), db = Depth(b);
  const GameObject* x = a;
  const GameObject* y = b;
  for (; da > db; --da) x = x->parent();
  for (; db > da; --db) y = y->parent();
  if (x == y) return x == a;  // an ancestor is drawn before its descendants
  // Separate roots share the null parent, so the climb also ends for them.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->GetSiblingIndex() < y->GetSiblingIndex();
}

}  // namespace engine
