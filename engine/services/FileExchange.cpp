/*
 * Saves and picks player files through a platform backend or, without one, in a plain folder, and
 * supplies the file helpers for replacing and reading whole files. Both routes report through a
 * `later` wrapper that posts the result to the frame queue. On the folder route the disk work
 * itself happens inside the call; only the report is deferred.
 */
#include "engine/services/FileExchange.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::services {
namespace fs = std::filesystem;

bool WriteFileReplacing(const std::string& path, const std::string& bytes) {
  // The temporary file sits beside the target because a rename replaces atomically only within one
  // file system.
  const std::string temp = path + ".tmp";
  // Synced before the rename, so a power cut leaves the old file or the new one.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  // A short write counts as a failure: 60 of 100 bytes written must not replace the old file.
  bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  // close comes first in the condition so that the descriptor is released even when writing
  // failed.
  written = ::close(fd) == 0 && written;
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  // Some platforms let a stream open a folder, so folders are turned away before the open.
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Only `in` is tested: copying an empty file sets the fail bit on `bytes`, and such a file must
  // still give an empty string, not nothing.
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

void FileExchange::Save(const std::string& name, const std::string& bytes, SaveDone done) {
  // The caller hears in a later frame either way, so a backend and the folder behave alike.
  auto later = [this, done = std::move(done)](const FileSaved& saved) {
    queue_.Post([done, saved] { done(saved); });
  };
  if (backend_) {
    backend_->Save(name, bytes, later);
    return;
  }
  std::error_code ec;
  // The error is not examined here, since a folder that could not be created makes the write below
  // fail and report ok as false.
  fs::create_directories(folder_, ec);
  const fs::path path = fs::path(folder_) / name;
  later({WriteFileReplacing(path.string(), bytes), path.string()});
}

void FileExchange::Pick(const std::string& name, PickDone done) {
  auto later = [this, done = std::move(done)](const FilePicked& picked) {
    queue_.Post([done, picked] { done(picked); });
  };
  if (backend_) {
    backend_->Pick(name, later);
    return;
  }
  const fs::path path = fs::path(folder_) / name;
  FilePicked picked;
  picked.where = path.string();
  std::error_code ec;
  // Missing is told apart from Unreadable, which covers a name that exists but is a folder or
  // cannot be opened.
  if (!fs::exists(path, ec)) {
    picked.outcome = FilePicked::Outcome::Missing;
  } else if (std::optional<std::string> bytes = ReadWholeFile(path.string())) {
    picked.outcome = FilePicked::Outcome::Picked;
    picked.bytes = std::move(*bytes);
  } else {
    picked.outcome = FilePicked::Outcome::Unreadable;
  }
  later(picked);
}

}  // namespace engine::services
