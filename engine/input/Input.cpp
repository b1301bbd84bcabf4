#include "engine/input/Input.h"

namespace engine {

void Input::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void Input::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::BackKey() { queue_.push_back({Kind::Back, {}}); }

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
        held_ = true;
        position_ = e.position;
        break;
      case Kind::Move:
        position_ = e.position;
        break;
      case Kind::Up:
        released_ = held_;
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
