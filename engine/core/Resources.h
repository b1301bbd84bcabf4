#pragma once
// Content by resource path: "icons/water" finds <content>/icons/water.png.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

// Reads a whole content file; false when it cannot be read.
using ContentReader = std::function<bool(const std::string& file, std::string& bytes)>;

// How content files are found and read. The disk is the default; the renderer installs SDL's
// file layer, which also reaches content packed into an app archive or a browser package.
struct ContentFiles {
  std::function<bool(const std::string& file)> exists;
  ContentReader read;
};

// The whole content of a file on disk; false when it cannot be read.
bool ReadDiskFile(const std::string& file, std::string& bytes);

class Resources {
 public:
  void SetContentDir(std::string dir) {
    contentDir_ = std::move(dir);
    cache_.clear();
  }
  const std::string& ContentDir() const { return contentDir_; }

  // File of a picture ("game/anvil" -> .../game/anvil.png, .svg or .webp, which the browser's
  // content uses for large pictures); empty and logged once when there is none.
  const std::string& ImageFile(const std::string& path) { return Find(path, {".png", ".svg", ".webp"}, "picture"); }
  const std::string& FontFile(const std::string& path) { return Find(path, {".ttf", ".otf"}, "font"); }
  const std::string& SoundFile(const std::string& path) { return Find(path, {".wav", ".ogg"}, "sound"); }
  // Any file below the content folder by exact relative name; empty when missing.
  std::string File(const std::string& relative) const;

  // Replaces how files are found and read; a member left empty keeps the disk's way.
  void SetContentFiles(ContentFiles files);
  // Whether a content file (a full path as the lookups above return) can be opened.
  bool Exists(const std::string& file) const { return files_.exists(file); }
  // The whole content of a file; false when it cannot be read.
  bool Read(const std::string& file, std::string& bytes) const { return files_.read(file, bytes); }

  // Pixel size of a picture (0,0 when missing or when no image decoder is installed).
  Vec2 ImageSize(const std::string& path);
  // Installed by the renderer, which can decode pictures.
  void SetImageSizeReader(std::function<Vec2(const std::string& file)> reader) {
    sizeReader_ = std::move(reader);
    sizes_.clear();
  }

 private:
  const std::string& Find(const std::string& path, std::initializer_list<const char*> exts, const char* kind);
  std::string Join(const std::string& relative) const;
  std::string contentDir_ = "content";
  ContentFiles files_ = DiskFiles();
  static ContentFiles DiskFiles();
  std::unordered_map<std::string, std::string> cache_;
  std::unordered_map<std::string, Vec2> sizes_;
  std::function<Vec2(const std::string&)> sizeReader_;
};

}  // namespace engine
