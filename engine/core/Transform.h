#pragma once
// Position, scale, rotation and layout rectangle of one object, relative to its parent.
//
// The local position is measured from the parent's anchor reference point: the point of
// the anchor box (anchorMin..anchorMax of the parent's rectangle) at this object's pivot.
// With the default centred anchors and pivot that is simply the parent's origin.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vec3 localPosition{0, 0, 0};
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{0, 0};  // size beyond the anchor box (the whole size for point anchors)

  // Stretches the rectangle over the parent's (anchors 0..1, no extra size, centred).
  void StretchToParent();
  // Sets a point-anchored rectangle of the given size.
  void SetSize(Vec2 size) { sizeDelta = size; }

  // The rectangle's size after anchoring.
  Vec2 Size() const;
  // The rectangle in this object's own space (its pivot at the origin).
  Rect LocalRect() const;

  // Maps this object's space into its parent's, and into world space.
  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

  // World position of the pivot (z is the sum of local z down the tree).
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  // World-space uniform scale (product down the tree, x axis).
  float LossyScale() const;

  // Converts a world point into the parent's space (what localPosition is measured in).
  Vec2 WorldToParentPoint(Vec2 world) const;

 private:
  Vec2 AnchorReference() const;
  GameObject* owner_;
};

}  // namespace engine
