/*
 * Moves a content object behind a viewport by drag, coasting, spring or direct request. Positions
 * are handled as the lower-left corner of the content's bounds in viewport space; OffsetFor says
 * how far such a corner is out of bounds, and MoveContentBy converts a viewport distance into the
 * content parent's space. Drag events place the content directly, while Update measures its speed
 * during the drag and uses that speed after release. Update also reports movement, whatever caused
 * it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Critically damped spring towards `target` (the usual closed-form approximation):
// smooth, never overshoots, settles in about `smoothTime`.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Past the target the result snaps to it and the speed is dropped, which keeps a long frame from
  // swinging to the other side.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

// How far an edge seems to move when pulled `overshoot` past it: less and less.
float Rubber(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result stays below viewSize: a pull of 100 in a view of 400 shows as about 48.
  float pulled = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -pulled : pulled;
}

constexpr float kStopSpeed = 1;           // viewport units per second
constexpr float kNotifyDistance = 1e-4f;  // smaller moves are rounding noise

}  // namespace

GameObject* ScrollView::content() const {
  if (GameObject* c = content_.Get(gameObject())) return c;
  GameObject* v = viewport();
  return v && v->childCount() > 0 ? v->GetChild(0) : nullptr;
}

GameObject* ScrollView::viewport() const {
  // Falling back to the own object also lets content() find its default, the first child there.
  if (GameObject* v = viewport_.Get(gameObject())) return v;
  return gameObject();
}

void ScrollView::SetViewport(GameObject* v) {
  viewport_.Set(v, gameObject());
  // An inactive scroll view gets its mask later, in Start.
  if (isActiveAndEnabled()) MaskViewport();
}

void ScrollView::MaskViewport() {
  GameObject* v = viewport();
  if (v && !v->GetComponent<Mask>()) v->AddComponent<Mask>();
}

Rect ScrollView::ContentBounds() const {
  GameObject* c = content();
  GameObject* v = viewport();
  return c && v ? RectIn(*c, *v) : Rect{};
}

Rect ScrollView::ViewBounds() const {
  GameObject* v = viewport();
  return v ? v->transform().LocalRect() : Rect{};
}

Vec2 ScrollView::ViewportPoint(Vec2 world) const {
  GameObject* v = viewport();
  return v ? v->transform().WorldToLocal().Apply(world) : world;
}

// Takes the size from the current bounds but the position from `min`, so callers can test a place
// before moving there. Axes that are switched off give 0.
Vec2 ScrollView::OffsetFor(Vec2 min) const {
  Vec2 offset{0, 0};
  GameObject* c = content();
  if (!c || movementType == Movement::Unrestricted) return offset;
  Rect cb = ContentBounds(), vb = ViewBounds();
  Vec2 contentSize{cb.w, cb.h}, viewMin{vb.x, vb.y}, viewSize{vb.w, vb.h};
  for (int axis = 0; axis < 2; ++axis) {
    if (!AxisOn(axis)) continue;
    float size = Axis(contentSize, axis), view = Axis(viewSize, axis);
    float lo = Axis(min, axis), hi = lo + size;
    // The short content is treated as if it filled the view. At size 100 in a view of 300 with
    // pivot 1, the lower edge drops by 200 and the upper one stays, so the content's top is
    // aligned with the view's top.
    if (size < view) {  // short content rests where its pivot says (a list at its top)
      float excess = view - size, pivot = Axis(c->transform().pivot, axis);
      lo -= excess * pivot;
      hi += excess * (1 - pivot);
    }
    float vlo = Axis(viewMin, axis), vhi = vlo + view;
    // For a view from 0 to 400 and content 1000 long, a lower edge at 50 gives -50, and one at
    // -700 puts the upper edge at 300 and gives +100.
    if (lo > vlo)
      SetAxis(offset, axis, vlo - lo);
    else if (hi < vhi)
      SetAxis(offset, axis, vhi - hi);
  }
  return offset;
}

void ScrollView::MoveContentBy(Vec2 delta) {
  GameObject* c = content();
  GameObject* v = viewport();
  if (!c || !v || (delta.x == 0 && delta.y == 0)) return;
  Vec2 inParent = delta;
  if (c->parent() != v) {
    Affine toParent = v->transform().LocalToWorld();
    if (c->parent()) toParent = c->parent()->transform().WorldToLocal() * toParent;
    // A distance must not pick up the translation between the two spaces, hence ApplyVector.
    inParent = toParent.ApplyVector(delta);
  }
  c->transform().localPosition.x += inParent.x;
  c->transform().localPosition.y += inParent.y;
}

float ScrollView::NormalizedAxis(int axis) const {
  if (!content()) return 0;
  Rect cb = ContentBounds(), vb = ViewBounds();
  float clo = axis == 0 ? cb.x : cb.y, vlo = axis == 0 ? vb.x : vb.y;
  float hidden = (axis == 0 ? cb.w - vb.w : cb.h - vb.h);
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0) return vlo > clo ? 1.f : 0.f;
  return (vlo - clo) / hidden;
}

void ScrollView::SetNormalizedAxis(int axis, float v) {
  if (!content()) return;
  Rect cb = ContentBounds(), vb = ViewBounds();
  float clo = axis == 0 ? cb.x : cb.y, vlo = axis == 0 ? vb.x : vb.y;
  float hidden = (axis == 0 ? cb.w - vb.w : cb.h - vb.h);
  if (hidden <= 0) return;
  Vec2 delta{0, 0};
  // Inverts NormalizedAxis: with 600 hidden and the view's edge at 0, v = 1 puts the content's
  // edge at -600. Values outside 0 to 1 are not clamped here.
  SetAxis(delta, axis, (vlo - v * hidden) - clo);
  MoveContentBy(delta);
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

bool ScrollView::HitsPointer(Vec2 local) const { return transform().LocalRect().Contains(local); }

void ScrollView::ScrollToChild(const GameObject* child) {
  GameObject* c = content();
  GameObject* v = viewport();
  if (!c || !v) return;
  // Walks up the parents to check membership; a null child also ends in the error below.
  const GameObject* up = child;
  while (up && up != c) up = up->parent();
  if (!up) {
    LogError("scroll view \"" + gameObject()->name + "\" cannot show \"" + (child ? child->name : "") +
             "\": it is not inside its content");
    return;
  }
  Rect target = RectIn(*child, *v), cb = ContentBounds(), vb = ViewBounds();
  Vec2 current{cb.x, cb.y};
  Vec2 wanted = current;
  for (int axis = 0; axis < 2; ++axis)
    if (AxisOn(axis))
      SetAxis(wanted, axis, Axis(current, axis) + Axis(vb.Center(), axis) - Axis(target.Center(), axis));
  if (movementType != Movement::Unrestricted) wanted = wanted + OffsetFor(wanted);
  StopMovement();
  MoveContentBy(wanted - current);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  if (!content()) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // Measured from where the press began, so movement made before the drag was recognised is
  // included.
  dragStartPointer_ = ViewportPoint(e.pressWorld);
  Rect cb = ContentBounds();
  dragStartMin_ = {cb.x, cb.y};
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !content()) return;
  Vec2 moved = ViewportPoint(e.world) - dragStartPointer_;
  Rect cb = ContentBounds(), vb = ViewBounds();
  Vec2 current{cb.x, cb.y}, viewSize{vb.w, vb.h};
  Vec2 wanted = current;
  // Positions come from the drag's start, not the previous event, so edge resistance does not
  // accumulate and the content meets the finger again on the way back.
  for (int axis = 0; axis < 2; ++axis)
    if (AxisOn(axis)) SetAxis(wanted, axis, Axis(dragStartMin_, axis) + Axis(moved, axis));
  Vec2 offset = OffsetFor(wanted);
  for (int axis = 0; axis < 2; ++axis) {
    float o = Axis(offset, axis);
    if (o == 0) continue;
    // Adding o lands on the edge, then the elastic case gives back a reduced overshoot: 100 past
    // the edge in a view of 400 becomes 0 + 48.
    float w = Axis(wanted, axis) + o;
    if (movementType == Movement::Elastic) w -= Rubber(o, Axis(viewSize, axis));
    SetAxis(wanted, axis, w);
  }
  MoveContentBy(wanted - current);
}

void ScrollView::OnEnable() {
  dragging_ = false;
  // Forgets the old position so that movement while disabled is not taken for drag speed.
  haveLast_ = false;
  notified_ = false;
  if (content()) {
    Rect cb = ContentBounds();
    // The position at enabling is the baseline for onValueChanged, so it is not itself reported.
    notifiedMin_ = {cb.x, cb.y};
    notified_ = true;
  }
}

// Not at creation: a scene builder sets the viewport after adding the scroll view.
void ScrollView::Start() { MaskViewport(); }

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollView::Update() {
  if (!content()) return;
  float dt = engine().time.deltaTime;
  Rect cb = ContentBounds();
  Vec2 current{cb.x, cb.y};
  if (dragging_) {
    if (haveLast_ && dt > 0) {
      Vec2 measured = (current - lastMin_) * (1 / dt);
      float k = std::min(1.f, dt * 10);  // smooths out uneven pointer steps
      velocity_ = velocity_ + (measured - velocity_) * k;
    }
  } else if (dt > 0) {
    Vec2 offset = OffsetFor(current);
    Vec2 next = current;
    for (int axis = 0; axis < 2; ++axis) {
      float v = Axis(velocity_, axis), p = Axis(current, axis), o = Axis(offset, axis);
      if (!AxisOn(axis)) {
        // Coasting may carry elastic content over an edge; the next update then enters this
        // branch, and the spring starts with the remaining speed. It works even with inertia off.
        v = 0;
      } else if (movementType == Movement::Elastic && o != 0) {
        p = SpringTowards(p, p + o, v, elasticity, dt);
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: sixty steps of 1/60
        // second multiply to the full rate.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < kStopSpeed) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
      SetAxis(velocity_, axis, v);
      SetAxis(next, axis, p);
    }
    // Checks the position after coasting, so clamped content stops on the edge within the same
    // update and loses its speed on that axis.
    if (movementType == Movement::Clamped) {
      Vec2 o = OffsetFor(next);
      next = next + o;
      if (o.x != 0) velocity_.x = 0;
      if (o.y != 0) velocity_.y = 0;
    }
    MoveContentBy(next - current);
    current = next;
  }
  lastMin_ = current;
  haveLast_ = true;
  // Compares with the last reported position, not the last frame's, so slow drift adds up until it
  // is reported.
  if (!notified_ || (current - notifiedMin_).Length() > kNotifyDistance) {
    bool first = !notified_;
    notifiedMin_ = current;
    notified_ = true;
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine
