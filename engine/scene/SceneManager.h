#pragma once
// Scenes by build index: a scene is a function that builds its object tree.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Progress of a background load; `isDone` turns true once the new scene is in place.
struct SceneLoad {
  int buildIndex = -1;
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void Register(int buildIndex, std::string name, Builder builder);
  bool IsRegistered(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  const std::string& NameOf(int buildIndex) const;

  // Replaces the current scene at the end of this frame.
  void LoadScene(int buildIndex);
  // Replaces it in the background: the new scene is in place one frame later.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Builds a scene now, replacing the current one (start-up and tests).
  void LoadSceneNow(int buildIndex);

  int ActiveBuildIndex() const { return active_; }
  // Called by the engine at the end of every frame.
  void EndFrame();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  Engine& engine_;
  std::map<int, Entry> scenes_;
  int active_ = -1;
  int pendingNow_ = -1;
  std::shared_ptr<SceneLoad> pendingAsync_;
  int asyncFramesLeft_ = 0;
};

}  // namespace engine
