#pragma once
// What a component implements to take the pointer. The hit test asks PointerTarget; the
// event system then walks up from the hit object and gives each event to the first active
// component (on the hit object or an ancestor) that implements its interface.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One press of the primary pointer as the handlers see it.
struct PointerEvent {
  Vec2 screen, world;             // where the pointer is now (screen pixels, world units)
  Vec2 pressScreen, pressWorld;   // where it went down
  Vec2 delta;                     // world movement since the previous event of this press
  GameObject* pressed = nullptr;  // the object hit at the press; valid during the call only
  // A handler asked at the press (InitializeDragHandler) may start its drag at the first
  // move instead of waiting for the threshold (a slider follows the finger at once).
  bool useDragThreshold = true;

  // World movement since the press.
  Vec2 Travel() const { return world - pressWorld; }
  // The press has moved more up or down than sideways (a tie counts as sideways).
  bool MostlyVertical() const {
    Vec2 t = Travel();
    return t.y * t.y > t.x * t.x;
  }
};

// Takes the pointer where `local` (a point in its object's own space) lies; blocks what is
// drawn below it.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool HitsPointer(Vec2 local) const = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  // The pointer went down over this component's object or a child of it.
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // The press that went down here ended: released, or taken over by someone else's drag.
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Pressed and released over the same handler without becoming a drag.
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class InitializeDragHandler {
 public:
  virtual ~InitializeDragHandler() = default;
  // The pointer went down where a drag of it could reach this handler (a scroll view stops
  // coasting); may clear `useDragThreshold`.
  virtual void OnInitializeDrag(PointerEvent& e) = 0;
};

class DragClaimHandler {
 public:
  virtual ~DragClaimHandler() = default;
  // Asked once the press has moved past the threshold: take this drag (judged by its first
  // direction)? When not, the drag goes on up to the next drag handler (a shelf item lets
  // a sideways move scroll its shelf).
  virtual bool ClaimsDrag(const PointerEvent& e) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  // This handler has the drag, before its first OnDrag.
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // The dragged pointer moved (or is released; OnEndDrag follows).
  virtual void OnDrag(const PointerEvent& e) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  // The drag is over: released, or the handler went inactive meanwhile.
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace engine
