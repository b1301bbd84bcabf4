#pragma once
// The primary pointer (mouse or first touch) and the back key, as seen by one frame.
// Window events and tests feed the same queue, so injected input is real input. The UI
// event system routes both to the components that take them.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  // Queue an event for the next frame. Positions are screen pixels, origin top-left.
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void BackKey();

  // Applies the queued events; called once at the start of every frame.
  void BeginFrame();

  bool GetPointerDown() const { return pressed_; }    // went down this frame
  bool GetPointer() const { return held_; }           // is down
  bool GetPointerUp() const { return released_; }     // went up this frame
  bool GetBackKeyDown() const { return back_; }       // back key (Escape) this frame; see BackKeyHandler
  Vec2 PointerPosition() const { return position_; }  // last known position
  // Farthest the pointer has been from where it last went down (screen pixels); kept after
  // the release until the next press, so a release can tell a tap from a drag.
  float PressTravel() const { return travel_; }

 private:
  enum class Kind { Down, Move, Up, Back };
  struct Event {
    Kind kind;
    Vec2 position;
  };
  void MoveTo(Vec2 screen);
  std::vector<Event> queue_;
  bool pressed_ = false, held_ = false, released_ = false, back_ = false;
  Vec2 position_{0, 0};
  Vec2 pressPosition_{0, 0};
  float travel_ = 0;
};

}  // namespace engine
