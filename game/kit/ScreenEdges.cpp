/*
 * Turns positions drawn for the reference screen into ones tied to an edge or point of the parent.
 * The pinning functions rewrite anchors and offsets once, while the others attach a component that
 * does the fitting and call its Fit at once. The functions that take an object return it, so calls
 * can be nested, except PinChildren.
 */
#include "game/kit/ScreenEdges.h"

#include "engine/ui/ScreenFollower.h"
#include "game/kit/SceneKit.h"

namespace game::kit {

engine::GameObject* FollowSafeArea(engine::GameObject* o) {
  // Fitted at once: the builder anchors children to it before anything wakes.
  o->AddComponent<engine::SafeArea>()->Fit();
  return o;
}

engine::GameObject* AddSafeLayer(engine::GameObject* canvas, const std::string& name) {
  return FollowSafeArea(canvas->AddChild(name));
}

engine::GameObject* AnchorTo(engine::GameObject* o, engine::Vec2 anchor) {
  o->transform().anchorMin = o->transform().anchorMax = anchor;
  return o;
}

engine::GameObject* PinTo(engine::GameObject* o, engine::Vec2 anchor) {
  engine::Transform& t = o->transform();
  // An object at y 560 pinned to the top edge gets 560 - 640 = -80; in a parent 1480 high it then
  // stands at 740 - 80 = 660. The shift assumes a position measured from the parent's centre, so
  // pin an object only once.
  engine::Vec2 shift = (anchor - engine::Vec2{0.5f, 0.5f}) * kReferenceScreen;
  AnchorTo(o, anchor);
  t.localPosition.x -= shift.x;
  t.localPosition.y -= shift.y;
  return o;
}

engine::GameObject* StretchTall(engine::GameObject* o) {
  engine::Transform& t = o->transform();
  t.anchorMin.y = 0;
  t.anchorMax.y = 1;
  // A height of 900 becomes -380 against the parent, which gives 1100 in a parent 1480 high.
  t.sizeDelta.y -= kReferenceScreen.y;
  return o;
}

engine::GameObject* ReachEdge(engine::GameObject* o, bool top) {
  auto* reach = o->AddComponent<engine::ReachScreenEdge>();
  reach->top = top;
  reach->Fit();
  return o;
}

engine::GameObject* ReachSides(engine::GameObject* o) {
  o->AddComponent<engine::ReachScreenSides>()->Fit();
  return o;
}

void PinChildren(engine::GameObject* o, engine::Vec2 anchor) {
  const engine::Vec2 centre{0.5f, 0.5f};
  for (engine::GameObject* child : o->children()) {
    const engine::Transform& t = child->transform();
    bool centred = t.anchorMin == centre && t.anchorMax == centre;
    bool stretched = t.anchorMin == engine::Vec2{0, 0} && t.anchorMax == engine::Vec2{1, 1};
    // Once pinned off centre a child matches neither test, so a second call does not shift it
    // again. A stretched child loses its stretch, as AnchorTo sets both anchors to one point.
    if (centred || stretched) PinTo(child, anchor);  // the rest was pinned elsewhere already
  }
}

engine::Image* AddBackground(engine::GameObject* canvas, const std::string& name, const std::string& sprite,
                             engine::Vec2 size) {
  engine::Image* image = AddImage(canvas, name, sprite, {}, size);
  auto* cover = image->gameObject()->AddComponent<engine::CoverParent>();
  // Set before Fit, so the first fitting already has the picture's size.
  cover->size = size;
  cover->Fit();
  return image;
}

}  // namespace game::kit
