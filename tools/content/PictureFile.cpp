/*
 * Decodes an image file with SDL_image and hands it over as tightly packed 8-bit RGBA, freeing
 * each SDL surface on the way.
 */
#include "tools/content/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace content {

bool LoadPicture(const std::string& path, RgbaImage& image, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // SDL may pad its rows, so pitch can exceed width * 4; copying row by row drops the padding, for
  // which RgbaImage has no room.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace content
