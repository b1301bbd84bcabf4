#pragma once
// Where the benchmarks find the built content.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace bench {

// The built content folder: $TA_CONTENT_DIR, else <build>/content beside bench/.
inline std::string ContentDir() {
  if (const char* dir = SDL_getenv("TA_CONTENT_DIR")) return dir;
  char* base = SDL_GetBasePath();
  std::string dir = base ? (std::filesystem::path(base) / ".." / "content").lexically_normal().string() : "content";
  SDL_free(base);
  return dir;
}

}  // namespace bench
