#pragma once
// Makes engine::Audio audible through SDL_mixer: one looping music stream and one-shot
// sound chunks. Without an audio device it stays silent and says so once in the log.
#include <string>
#include <unordered_map>

#include "engine/core/Audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine::render {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  bool available() const { return open_; }

  void PlayMusic(const std::string& file, bool loop) override;
  void StopMusic() override;
  void PlaySound(const std::string& file, float volume) override;

 private:
  Mix_Chunk* Chunk(const std::string& file);
  bool subsystem_ = false, open_ = false;
  Mix_Music* music_ = nullptr;
  std::string musicFile_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine::render
