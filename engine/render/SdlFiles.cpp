#include "engine/render/SdlFiles.h"

#include <SDL.h>

namespace engine::render {
namespace {

// A file that opens but yields no byte (a folder on the desktop, an empty file) is no content.
bool SdlExists(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  char first = 0;
  bool readable = SDL_RWread(rw, &first, 1, 1) == 1;
  SDL_RWclose(rw);
  return readable;
}

bool SdlRead(const std::string& file, std::string& bytes) {
  size_t size = 0;
  void* data = SDL_LoadFile(file.c_str(), &size);
  if (!data) return false;
  bytes.assign(static_cast<const char*>(data), size);
  SDL_free(data);
  return true;
}

}  // namespace

ContentFiles SdlContentFiles() { return {SdlExists, SdlRead}; }

}  // namespace engine::render
