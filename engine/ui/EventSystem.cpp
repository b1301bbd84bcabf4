#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"

namespace engine {
namespace {

template <class I>
I* As(Behaviour* b) {
  return b ? dynamic_cast<I*>(b) : nullptr;
}

// The first active component implementing I on `from` or one of its ancestors.
template <class I>
Behaviour* FirstHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    for (auto& c : o->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

// The drag handlers a drag of a press on `from` can reach, nearest first: up to the first
// one that takes any drag (one that may decline lets the search go on up).
std::vector<Behaviour*> DragChain(GameObject* from) {
  std::vector<Behaviour*> chain;
  for (GameObject* o = from; o; o = o->parent())
    for (auto& c : o->components()) {
      if (!dynamic_cast<DragHandler*>(c.get()) || !c->isActiveAndEnabled()) continue;
      chain.push_back(c.get());
      if (!dynamic_cast<DragClaimHandler*>(c.get())) return chain;
    }
  return chain;
}

}  // namespace

std::vector<GameObject*> EventSystem::DrawOrder() const { return RootsInDrawOrder(engine_); }

GameObject* EventSystem::RaycastScreen(Vec2 screen) const {
  return RaycastTop(engine_, engine_.ScreenToWorld(screen));
}

bool EventSystem::IsPointerOverUI() const {
  return RaycastScreen(engine_.input.PointerPosition()) != nullptr;
}

void EventSystem::Process() {
  const Input& in = engine_.input;
  Vec2 at = in.PointerPosition();
  if (in.GetPointerDown())
    Press(at);
  else if (in.GetPointer() && tracking_)
    Move(at);
  if (in.GetPointerUp()) Release(at);
  if (in.GetBackKeyDown())
    if (BackKeyHandler* h = TopmostOpenBackKeyHandler(engine_)) h->OnBackKey();
}

void EventSystem::MoveTo(Vec2 screen) {
  Vec2 world = engine_.ScreenToWorld(screen);
  event_.delta = world - event_.world;
  event_.screen = screen;
  event_.world = world;
  event_.pressed = pressed_.get();
}

void EventSystem::EndPress() {
  event_.pressed = pressed_.get();
  if (auto* end = As<EndDragHandler>(std::exchange(drag_, nullptr).get())) end->OnEndDrag(event_);
  if (auto* up = As<PointerUpHandler>(std::exchange(down_, nullptr).get())) up->OnPointerUp(event_);
  tracking_ = false;
  dragDecided_ = false;
  pressed_ = nullptr;
  click_ = nullptr;
}

void EventSystem::Press(Vec2 screen) {
  EndPress();
  tracking_ = true;
  Vec2 world = engine_.ScreenToWorld(screen);
  event_ = PointerEvent{};
  event_.screen = event_.pressScreen = screen;
  event_.world = event_.pressWorld = world;
  GameObject* hit = RaycastTop(engine_, world);
  if (!hit) return;
  pressed_ = hit;
  event_.pressed = hit;
  // Drag handlers hear of the press first: a coasting list stops even under a button.
  for (Behaviour* h : DragChain(hit))
    if (auto* init = As<InitializeDragHandler>(h)) init->OnInitializeDrag(event_);
  down_ = FirstHandler<PointerDownHandler>(hit);
  click_ = FirstHandler<PointerClickHandler>(hit);
  if (auto* down = As<PointerDownHandler>(down_.get())) down->OnPointerDown(event_);
}

bool EventSystem::ReleasedAsTap() const {
  const Input& input = engine_.input;
  float pixelsPerUnit = engine_.PixelsPerCanvasUnit();
  return input.GetPointerUp() && input.PressTravel() <= dragThreshold * pixelsPerUnit;
}

void EventSystem::Move(Vec2 screen) {
  MoveTo(screen);
  if (Behaviour* d = drag_.get()) {
    if (d->isActiveAndEnabled()) {
      As<DragHandler>(d)->OnDrag(event_);
    } else {  // hidden or switched off mid-drag: this press drags no more
      if (auto* end = As<EndDragHandler>(std::exchange(drag_, nullptr).get())) end->OnEndDrag(event_);
    }
    return;
  }
  if (dragDecided_ || !pressed_) return;
  float moved = (screen - event_.pressScreen).Length();
  float pixelsPerUnit = engine_.PixelsPerCanvasUnit();
  if (moved <= (event_.useDragThreshold ? dragThreshold * pixelsPerUnit : 0)) return;
  StartDrag();
}

void EventSystem::StartDrag() {
  dragDecided_ = true;  // the first direction decides; the press is not offered again
  Behaviour* taker = nullptr;
  for (Behaviour* h : DragChain(pressed_.get())) {
    auto* claim = As<DragClaimHandler>(h);
    if (!claim || claim->ClaimsDrag(event_)) {
      taker = h;
      break;
    }
  }
  if (!taker) return;
  drag_ = taker;
  // The press is a drag now: no tap, and it is over for a down handler that is not dragging.
  click_ = nullptr;
  if (down_.get() != taker)
    if (auto* up = As<PointerUpHandler>(std::exchange(down_, nullptr).get())) up->OnPointerUp(event_);
  if (auto* begin = As<BeginDragHandler>(taker)) begin->OnBeginDrag(event_);
  if (drag_ && taker->isActiveAndEnabled()) As<DragHandler>(taker)->OnDrag(event_);
}

void EventSystem::Release(Vec2 screen) {
  if (!tracking_) return;
  Move(screen);
  Ref<Behaviour> click = click_;
  EndPress();
  Behaviour* c = click.get();
  if (!c || !c->isActiveAndEnabled()) return;
  GameObject* hit = RaycastScreen(screen);
  if (hit && FirstHandler<PointerClickHandler>(hit) == c) As<PointerClickHandler>(c)->OnPointerClick(event_);
}

}  // namespace engine
