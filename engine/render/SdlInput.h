#pragma once
// Turns SDL events into engine input: the mouse or the first finger as the pointer (in
// logical pixels), Escape and Android's AC_BACK as the back key, window close as quit.
#include <SDL_events.h>

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace engine::render {

class SdlInputRouter {
 public:
  using ToLogical = std::function<Vec2(float x, float y)>;
  // `mouseToLogical` maps window positions, `touchToLogical` normalised (0..1) ones.
  // With `escapeQuits` (the desktop profile) Escape ends the run instead of going back.
  SdlInputRouter(Input& input, ToLogical mouseToLogical, ToLogical touchToLogical, bool escapeQuits);

  // Feeds one event; returns false when it asks the run to end.
  bool Handle(const SDL_Event& event);

 private:
  Input& input_;
  ToLogical mouse_, touch_;
  bool escapeQuits_;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine::render
