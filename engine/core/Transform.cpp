/*
 * Derives size, rectangle and placement from the anchors by walking up the parents on each call.
 * Nothing is cached, so a change to an ancestor shows at once and the cost grows with depth. Size
 * gives the rectangle, the parent's rectangle gives the anchor reference, and that gives the map
 * to the parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

void Transform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  // A zero offset fits any pivot, because AnchorReference already allows for it.
  localPosition = {0, 0, localPosition.z};
}

Vec2 Transform::Size() const {
  Vec2 parentSize{0, 0};
  if (GameObject* p = owner_->parent()) parentSize = p->transform().Size();
  // A parent 200 wide with anchors 0.25 to 0.75 and a sizeDelta of 10 gives 110; without a parent,
  // sizeDelta is the whole size.
  return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect Transform::LocalRect() const {
  Vec2 s = Size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 Transform::AnchorReference() const {
  GameObject* p = owner_->parent();
  if (!p) return {0, 0};
  Rect pr = p->transform().LocalRect();
  Vec2 amin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
  Vec2 amax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
  // For a parent spanning -50 to 50, anchors 0 to 1 and pivot 0.25 give -25.
  return {Lerp(amin.x, amax.x, pivot.x), Lerp(amin.y, amax.y, pivot.y)};
}

Affine Transform::LocalToParent() const {
  Vec2 origin = AnchorReference() + localPosition.xy();
  // Scale applies first and the move last, so an object's own scale and rotation do not shift its
  // origin.
  return Affine::Translate(origin) * Affine::RotateDegrees(localRotation) *
         Affine::Scale({localScale.x, localScale.y});
}

Affine Transform::LocalToWorld() const {
  Affine m = LocalToParent();
  for (GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().LocalToParent() * m;
  return m;
}

Vec3 Transform::Position() const {
  Vec2 p = LocalToWorld().Apply({0, 0});
  float z = localPosition.z;
  for (GameObject* q = owner_->parent(); q; q = q->parent()) z += q->transform().localPosition.z;
  return {p.x, p.y, z};
}

Vec2 Transform::WorldToParentPoint(Vec2 world) const {
  GameObject* p = owner_->parent();
  Vec2 inParent = p ? p->transform().WorldToLocal().Apply(world) : world;
  // Undoes the sum in LocalToParent, so the result can be stored as localPosition.
  return inParent - AnchorReference();
}

void Transform::SetPosition(Vec3 world) {
  Vec2 local = WorldToParentPoint(world.xy());
  float parentZ = 0;
  for (GameObject* q = owner_->parent(); q; q = q->parent()) parentZ += q->transform().localPosition.z;
  // Affine carries no z, so depth is handled apart: world z 5 under ancestors totalling 3 stores
  // 2.
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::LossyScale() const {
  float s = localScale.x;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) s *= p->transform().localScale.x;
  return s;
}

}  // namespace engine
