#pragma once
// Content found and read through SDL's file layer (SDL_RWops), which opens ordinary files on
// the desktop, assets inside an Android package and the packed files of a browser build.
#include "engine/core/Resources.h"

namespace engine::render {

// The file layer Resources uses once installed with SetContentFiles.
ContentFiles SdlContentFiles();

}  // namespace engine::render
