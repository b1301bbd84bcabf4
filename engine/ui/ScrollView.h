#pragma once
// A viewport showing part of a larger content object, dragged by the pointer with inertia
// and springy (or hard) edges. Positions are normalised per axis: 0 = left/bottom,
// 1 = right/top. A child that claims a drag (DragClaimHandler) takes it instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SubtreeRef.h"

namespace engine {

class GameObject;

class ScrollView : public Behaviour,
                   public PointerTarget,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  bool horizontal = false;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to pull an edge back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second of coasting
  // Normalised position, once per frame in which the content moved.
  Event<Vec2> onValueChanged;

  // The moving child; when unset, the viewport's first child.
  GameObject* content() const;
  void SetContent(GameObject* c) { content_.Set(c, gameObject()); }
  // The visible window; when unset, the scroll view's own object. The content is clipped
  // to it: the viewport gets a Mask unless it has one (disable that mask to let it show).
  GameObject* viewport() const;
  void SetViewport(GameObject* v);

  Vec2 normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  float verticalNormalizedPosition() const { return NormalizedAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  // Coasting speed in viewport units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Stops coasting at once (a drag in progress goes on).
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  // Moves the content at once so that `child` (the content or anything inside it) sits in
  // the middle of the view, as far as the content's edges allow.
  void ScrollToChild(const GameObject* child);

  // Pointer: its rectangle takes the pointer; a press stops the coasting; a drag moves the
  // content with the finger from where the press went down.
  bool HitsPointer(Vec2 local) const override;
  void OnInitializeDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool AxisOn(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedAxis(int axis) const;
  void SetNormalizedAxis(int axis, float v);
  // Content and view rectangles in viewport space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // How far content whose lower-left corner sits at `min` must move to be in bounds.
  Vec2 OffsetFor(Vec2 min) const;
  void MoveContentBy(Vec2 viewportDelta);
  void MaskViewport();
  Vec2 ViewportPoint(Vec2 world) const;

  SubtreeRef<GameObject> content_, viewport_;
  bool dragging_ = false;
  Vec2 dragStartPointer_, dragStartMin_;
  Vec2 velocity_{0, 0};
  Vec2 lastMin_{0, 0};
  bool haveLast_ = false;
  Vec2 notifiedMin_{0, 0};
  bool notified_ = false;
};

}  // namespace engine
