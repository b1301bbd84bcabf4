/*
 * Sorts SDL events into pointer and back-key calls on Input, mapping positions to logical pixels
 * on the way. Mouse and touch take separate maps because SDL reports the one in window points and
 * the other as fractions of the window. A false result from Handle asks the run to end; unhandled
 * events return true.
 */
#include "engine/render/SdlInput.h"

#include <SDL_touch.h>

#include "engine/input/Input.h"

namespace engine::render {

SdlInputRouter::SdlInputRouter(Input& input, ToLogical mouseToLogical, ToLogical touchToLogical,
                               bool escapeQuits)
    : input_(input), mouse_(std::move(mouseToLogical)), touch_(std::move(touchToLogical)),
      escapeQuits_(escapeQuits) {}

bool SdlInputRouter::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      return e.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
      // A held key counts once, so it cannot go back several screens.
      if (e.key.repeat) return true;
      if (e.key.keysym.sym == SDLK_AC_BACK) input_.BackKey();
      if (e.key.keysym.sym == SDLK_ESCAPE) {
        if (escapeQuits_) return false;
        input_.BackKey();
      }
      return true;
    // Touches also arrive as synthetic mouse events; the finger events are the ones used.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input_.PointerDown(mouse_(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input_.PointerUp(mouse_(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input_.PointerMove(mouse_(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_FINGERDOWN:
      // Only one finger is followed until it lifts. A second one that is already down then stays
      // ignored, since its motion and lift no longer match; it has to touch again to become the
      // pointer.
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        input_.PointerDown(touch_(e.tfinger.x, e.tfinger.y));
      }
      return true;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) input_.PointerMove(touch_(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        input_.PointerUp(touch_(e.tfinger.x, e.tfinger.y));
      }
      return true;
    default: return true;
  }
}

}  // namespace engine::render
