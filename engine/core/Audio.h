#pragma once
// Background music and one-shot sounds. The engine keeps what was asked (tests read it);
// a backend, when installed, makes it audible.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayMusic(const std::string& file, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void PlaySound(const std::string& file, float volume) = 0;
};

class Resources;

class Audio {
 public:
  explicit Audio(Resources& resources) : resources_(resources) {}
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

  // Starts the music clip by resource path ("sounds/music"), looping when asked.
  void PlayMusic(const std::string& path, bool loop = true);
  void StopMusic();
  bool IsMusicPlaying() const { return musicPlaying_; }
  const std::string& MusicPath() const { return musicPath_; }

  // Plays a clip once ("sounds/craft"), unless effects are switched off.
  void PlayOneShot(const std::string& path, float volume = 1);
  // The player's switch for one-shot effects; the music has its own.
  void SetEffectsOn(bool on) { effectsOn_ = on; }
  bool EffectsOn() const { return effectsOn_; }
  // Every one-shot played so far (not those silenced), oldest first.
  const std::vector<std::string>& PlayedSounds() const { return played_; }

 private:
  Resources& resources_;
  std::unique_ptr<AudioBackend> backend_;
  bool musicPlaying_ = false;
  bool effectsOn_ = true;
  std::string musicPath_;
  std::vector<std::string> played_;
};

}  // namespace engine
