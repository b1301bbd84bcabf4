#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void Input::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::BackKey() { queue_.push_back({Kind::Back, {}}); }

void Input::MoveTo(Vec2 screen) {
  position_ = screen;
  if (held_) travel_ = std::max(travel_, (screen - pressPosition_).Length());
}

void Input::BeginFrame() {
  pressed_ = released_ = back_ = false;
  // A press and its release queued for one frame are seen in two frames, so a tap is never
  // lost: stop at the second pointer edge and leave the rest for the next frame.
  size_t used = 0;
  int edges = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    if (e.kind == Kind::Down || e.kind == Kind::Up) {
      if (edges == 1) break;
      ++edges;
    }
    switch (e.kind) {
      case Kind::Down:
        pressed_ = !held_;
        if (pressed_) {
          pressPosition_ = e.position;
          travel_ = 0;
        }
        held_ = true;
        MoveTo(e.position);
        break;
      case Kind::Move:
        MoveTo(e.position);
        break;
      case Kind::Up:
        released_ = held_;
        if (held_) MoveTo(e.position);
        held_ = false;
        position_ = e.position;
        break;
      case Kind::Back:
        back_ = true;
        break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(used));
}

}  // namespace engine
