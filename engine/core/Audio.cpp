/*
 * Notes each request before looking for a backend, so the recorded state is the same in a silent
 * run.
 */
#include "engine/core/Audio.h"

#include "engine/core/Resources.h"

namespace engine {

void Audio::PlayMusic(const std::string& path, bool loop) {
  musicPlaying_ = true;
  musicPath_ = path;
  if (!backend_) return;
  const std::string& file = resources_.SoundFile(path);
  if (!file.empty()) backend_->PlayMusic(file, loop);
}

void Audio::StopMusic() {
  musicPlaying_ = false;
  if (backend_) backend_->StopMusic();
}

void Audio::PlayOneShot(const std::string& path, float volume) {
  if (!effectsOn_) return;
  // At 4097 entries the oldest 2048 are dropped, which bounds the list in long sessions.
  if (played_.size() > 4096) played_.erase(played_.begin(), played_.begin() + 2048);
  played_.push_back(path);
  if (!backend_) return;
  const std::string& file = resources_.SoundFile(path);
  if (!file.empty()) backend_->PlaySound(file, volume);
}

}  // namespace engine
