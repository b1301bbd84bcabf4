/*
 * Scene changes are requested during a frame and carried out in EndFrame, which hands the chosen
 * index to LoadSceneNow. That call destroys the current scene's objects before running the new
 * scene's builder inside a batch. An immediate request takes precedence over an asynchronous one.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

const std::string& SceneManager::NameOf(int buildIndex) const {
  static const std::string none;
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? none : it->second.name;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    LogError("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingNow_ = buildIndex;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = buildIndex;
  if (!IsRegistered(buildIndex)) {
    LogError("no scene with build index " + std::to_string(buildIndex));
    // This handle is never queued, so EndFrame leaves its progress and isDone untouched.
    return load;
  }
  pendingAsync_ = load;
  asyncFramesLeft_ = 1;
  return load;
}

void SceneManager::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    LogError("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  engine_.DestroySceneObjects();
  active_ = buildIndex;
  Builder builder = it->second.builder;  // the builder may register scenes itself
  engine_.BeginBatch();
  builder(engine_);
  engine_.EndBatch();
}

void SceneManager::EndFrame() {
  if (pendingNow_ >= 0) {
    int index = pendingNow_;
    // Cleared before the builder runs, so a LoadScene call made by the builder stays pending for
    // the next EndFrame.
    pendingNow_ = -1;
    pendingAsync_.reset();
    LoadSceneNow(index);
    return;
  }
  if (pendingAsync_) {
    // Starting from 1, the first EndFrame reports 0.9 and returns; the second finds 0 and loads.
    if (asyncFramesLeft_-- > 0) {
      pendingAsync_->progress = 0.9f;
      return;
    }
    auto load = pendingAsync_;
    pendingAsync_.reset();
    LoadSceneNow(load->buildIndex);
    load->progress = 1;
    load->isDone = true;
  }
}

}  // namespace engine
