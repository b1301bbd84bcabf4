#pragma once
// Where the benchmarks find the built content, and what they take from it.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// The built content folder: $TA_CONTENT_DIR, else <build>/content beside bench/.
inline std::string ContentDir() {
  if (const char* dir = SDL_getenv("TA_CONTENT_DIR")) return dir;
  char* base = SDL_GetBasePath();
  std::string dir =
      base ? (std::filesystem::path(base) / ".." / "content").lexically_normal().string() : "content";
  SDL_free(base);
  return dir;
}

// Every item picture of the built content ("icons/water", ...); at least one.
inline std::vector<std::string> IconPaths(const std::string& content) {
  std::vector<std::string> icons;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(content) / "icons", ec))
    if (entry.path().extension() == ".png") icons.push_back("icons/" + entry.path().stem().string());
  if (icons.empty()) icons.push_back("icons/water");
  return icons;
}

// The shipped world table, as written (synthetic content keeps the shipped worlds' tables).
inline std::string ShippedWorldTable() {
  std::ifstream in(std::filesystem::path(ContentDir()) / "db" / "worlds.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bench
