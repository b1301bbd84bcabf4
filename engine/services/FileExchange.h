#pragma once
// Files the player takes out of the game and brings back in: saving offers bytes as a file
// (a download in a browser), picking lets the player choose one (the browser's file dialog).
// Without a platform backend both use one file in a folder, which is what a desktop or a
// headless run has. Completions arrive in a later frame through the services' queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/FrameQueue.h"

namespace engine::services {

struct FileSaved {
  bool ok = false;
  std::string where;  // where the file went (a path, or the name of the download)
};

struct FilePicked {
  enum class Outcome { Picked, Cancelled, Missing, Unreadable };
  Outcome outcome = Outcome::Cancelled;
  std::string bytes;  // when picked
  std::string where;  // the file looked for or chosen
};

class FileExchange {
 public:
  using SaveDone = std::function<void(const FileSaved&)>;
  using PickDone = std::function<void(const FilePicked&)>;

  // How a platform saves and picks files; it may complete at any later time, on the main thread.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual void Save(const std::string& name, const std::string& bytes, SaveDone done) = 0;
    virtual void Pick(const std::string& name, PickDone done) = 0;
  };

  explicit FileExchange(FrameQueue& queue) : queue_(queue) {}

  void SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }
  // The folder files go to and come from without a backend.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }

  // Offers `bytes` as the file `name`.
  void Save(const std::string& name, const std::string& bytes, SaveDone done);
  // Asks for a file (`name` is the one a folder holds).
  void Pick(const std::string& name, PickDone done);

 private:
  FrameQueue& queue_;
  std::unique_ptr<Backend> backend_;
  std::string folder_;
};

// Replaces the file atomically (written and synced beside it, then renamed); false when it cannot.
bool WriteFileReplacing(const std::string& path, const std::string& bytes);
// The whole file; nothing when it cannot be read (or is a folder).
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine::services
