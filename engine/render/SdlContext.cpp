/*
 * Starts SDL, SDL_image and SDL_ttf in turn and stops at the first failure with its message. One
 * flag per library lets the destructor shut down just those that started, in reverse order.
 */
#include "engine/render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::render {

SdlContext::SdlContext(bool withVideo) {
  // Hints about start-up count only when set before SDL_Init.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Android's back button becomes SDLK_AC_BACK for the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_INIT_EVENTS | (withVideo ? SDL_INIT_VIDEO : 0);
  if (SDL_Init(flags) != 0) {
    error_ = std::string("SDL_Init failed: ") + SDL_GetError();
    return;
  }
  sdl_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("IMG_Init failed: ") + IMG_GetError();
    return;
  }
  img_ = true;
  if (TTF_Init() != 0) {
    error_ = std::string("TTF_Init failed: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
  ok_ = true;
}

SdlContext::~SdlContext() {
  if (ttf_) TTF_Quit();
  if (img_) IMG_Quit();
  if (sdl_) SDL_Quit();
}

}  // namespace engine::render
