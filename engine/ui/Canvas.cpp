/*
 * Fits root canvases to the screen and puts scene roots in drawing order. Fit remembers the screen
 * size it used, and Update compares the current size with it each frame, so the transform is
 * rewritten only after a change.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Canvas::Fit() {
  GameObject* go = gameObject();
  if (!go || go->parent()) return;  // only a root canvas follows the screen
  Engine& e = engine();
  fittedWidth_ = e.screenWidth();
  fittedHeight_ = e.screenHeight();
  Transform& t = go->transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = CanvasSizeFor(fittedWidth_, fittedHeight_);
  // Children are laid out in canvas units; this scale turns them into world units.
  t.localScale = {1 / kUnitsPerWorldUnit, 1 / kUnitsPerWorldUnit, 1};
  // Centres the canvas but keeps its depth, which a refit must not reset.
  t.localPosition = {0, 0, t.localPosition.z};
  t.localRotation = 0;
}

void Canvas::Update() {
  if (engine().screenWidth() != fittedWidth_ || engine().screenHeight() != fittedHeight_) Fit();
}

GameObject* CreateCanvas(Engine& engine, std::string name, int sortingOrder) {
  GameObject* root = engine.CreateObject(std::move(name));
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->Fit();  // at once: scene building lays out children before Awake runs
  return root;
}

std::vector<GameObject*> RootsInDrawOrder(const Engine& engine) {
  std::vector<GameObject*> roots = engine.roots();
  auto order = [](const GameObject* o) {
    const Canvas* c = o->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
  };
  // Stability keeps roots of equal order in their existing sequence. A root without a Canvas
  // counts as 0, so orders 5, none, 0 become none, 0, 5.
  std::stable_sort(roots.begin(), roots.end(),
                   [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
  return roots;
}

}  // namespace engine
