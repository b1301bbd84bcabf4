#include "engine/core/Resources.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

const std::string& Resources::Find(const std::string& path, std::initializer_list<const char*> exts,
                                   const char* kind) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  std::string found;
  for (const char* ext : exts) {
    std::filesystem::path candidate = std::filesystem::path(contentDir_) / (path + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      found = candidate.string();
      break;
    }
  }
  if (found.empty())
    LogErrorOnce(std::string(kind) + ":" + path,
                 std::string("missing ") + kind + " \"" + path + "\" in " + contentDir_);
  return cache_.emplace(path, std::move(found)).first->second;
}

std::string Resources::File(const std::string& relative) const {
  std::filesystem::path p = std::filesystem::path(contentDir_) / relative;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

Vec2 Resources::ImageSize(const std::string& path) {
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second;
  const std::string& file = ImageFile(path);
  Vec2 size{0, 0};
  if (!file.empty() && sizeReader_) size = sizeReader_(file);
  sizes_[path] = size;
  return size;
}

}  // namespace engine
