/*
 * Turns resource paths into file names by trying extensions below the content folder, and
 * remembers the outcome, misses included. Disk access goes through two replaceable functions,
 * while picture sizes come from a separately installed reader and have their own cache. Replacing
 * the file functions empties both caches.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool ReadDiskFile(const std::string& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // An empty file sets a fail bit on buffer, not on in, so it still succeeds. On failure bytes
  // keeps its old content.
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

ContentFiles Resources::DiskFiles() {
  ContentFiles disk;
  disk.exists = [](const std::string& file) {
    // With an error code, a failed query yields false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
  };
  disk.read = ReadDiskFile;
  return disk;
}

void Resources::SetContentFiles(ContentFiles files) {
  ContentFiles disk = DiskFiles();
  // Both functions are always set after this, so lookups call them without checking.
  files_.exists = files.exists ? std::move(files.exists) : std::move(disk.exists);
  files_.read = files.read ? std::move(files.read) : std::move(disk.read);
  cache_.clear();
  sizes_.clear();
}

// An empty content folder means paths relative to where the platform looks (an app archive).
std::string Resources::Join(const std::string& relative) const {
  if (contentDir_.empty()) return relative;
  if (contentDir_.back() == '/') return contentDir_ + relative;
  return contentDir_ + "/" + relative;
}

// The first extension that exists wins, so a .png hides an .svg of the same name. The returned
// reference survives later insertions but not a clearing of the cache.
const std::string& Resources::Find(const std::string& path, std::initializer_list<const char*> exts,
                                   const char* kind) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  std::string found;
  for (const char* ext : exts) {
    std::string candidate = Join(path + ext);
    if (files_.exists(candidate)) {
      found = std::move(candidate);
      break;
    }
  }
  if (found.empty())
    LogErrorOnce(std::string(kind) + ":" + path,
                 std::string("missing ") + kind + " \"" + path + "\" in " + contentDir_);
  // A miss is stored as an empty string, so the files are not probed again until the cache is
  // cleared.
  return cache_.emplace(path, std::move(found)).first->second;
}

std::string Resources::File(const std::string& relative) const {
  std::string file = Join(relative);
  return files_.exists(file) ? file : std::string();
}

Vec2 Resources::ImageSize(const std::string& path) {
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second;
  const std::string& file = ImageFile(path);
  Vec2 size{0, 0};
  if (!file.empty() && sizeReader_) size = sizeReader_(file);
  // Zero is remembered too, even without a reader; installing one clears these entries.
  sizes_[path] = size;
  return size;
}

}  // namespace engine
