#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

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
}

void EventSystem::Reset() {
  if (Button* b = button_.get()) b->SetPressed(false);
  if (ScrollView* s = dragging_.get()) s->EndDrag();
  tracking_ = false;
  button_ = nullptr;
  slider_ = nullptr;
  scrollCandidate_ = nullptr;
  dragging_ = nullptr;
}

void EventSystem::Press(Vec2 screen) {
  Reset();
  tracking_ = true;
  pressScreen_ = screen;
  Vec2 world = engine_.ScreenToWorld(screen);
  GameObject* hit = RaycastTop(engine_, world);
  if (!hit) return;
  if (Slider* s = FindInParents<Slider>(hit); s && s->IsInteractable()) {
    slider_ = Ref<Slider>(s);
    s->PointerAt(world);
    return;
  }
  if (ScrollView* s = FindInParents<ScrollView>(hit); s && s->isActiveAndEnabled()) {
    scrollCandidate_ = Ref<ScrollView>(s);
    s->PointerPressed();
  }
  if (Button* b = FindInParents<Button>(hit); b && b->isActiveAndEnabled() && b->IsInteractable()) {
    button_ = Ref<Button>(b);
    b->SetPressed(true);
  }
}

void EventSystem::Move(Vec2 screen) {
  Vec2 world = engine_.ScreenToWorld(screen);
  if (Slider* s = slider_.get()) {
    s->PointerAt(world);
    return;
  }
  if (ScrollView* s = dragging_.get()) {
    if (s->isActiveAndEnabled() && s->IsDragging()) {
      s->Drag(world);
    } else {  // disabled or hidden mid-drag: this press scrolls no more
      dragging_ = nullptr;
      scrollCandidate_ = nullptr;
    }
    return;
  }
  ScrollView* candidate = scrollCandidate_.get();
  if (!candidate) return;
  if (!candidate->isActiveAndEnabled()) {  // switched off while held (an item picked up)
    scrollCandidate_ = nullptr;
    return;
  }
  float pixelsPerUnit = engine_.screenHeight() / Canvas::kHeight;
  if ((screen - pressScreen_).Length() <= dragThreshold * pixelsPerUnit) return;
  // Past the threshold the press is a scroll: the button under it will not be tapped.
  if (Button* b = button_.get()) b->SetPressed(false);
  button_ = nullptr;
  dragging_ = Ref<ScrollView>(candidate);
  candidate->BeginDrag(engine_.ScreenToWorld(pressScreen_));
  candidate->Drag(world);
}

void EventSystem::Release(Vec2 screen) {
  if (!tracking_) return;
  Move(screen);
  Ref<Button> pressed = button_;
  if (Button* b = pressed.get()) {
    b->SetPressed(false);
    GameObject* hit = RaycastScreen(screen);
    if (hit && FindInParents<Button>(hit) == b) {
      Reset();
      b->Click();  // checks that it is still usable
      return;
    }
  }
  Reset();
}

}  // namespace engine
