/*
 * Plays one music stream and short sounds through SDL_mixer, loading files on first use. The
 * constructor sets open_ only once the device is open, and without it the playing methods return
 * at once. Music is held one file at a time, while sound chunks stay cached until the destructor.
 */
#include "engine/render/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine::render {

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogInfo(std::string("no audio: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogInfo(std::string("no audio device: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    // Music and chunks are freed before this, while the mixer is still open.
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioBackend::PlayMusic(const std::string& file, bool loop) {
  if (!open_) return;
  if (file != musicFile_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(file.c_str());
    // Remembered even when loading failed, so asking for the same file again does not retry it.
    musicFile_ = file;
    if (!music_) LogErrorOnce("music:" + file, "cannot load music " + file + ": " + Mix_GetError());
  }
  if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioBackend::StopMusic() {
  if (open_) Mix_HaltMusic();
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) LogErrorOnce("sound:" + file, "cannot load sound " + file + ": " + Mix_GetError());
  // A failed load is kept as null, so the file is not tried again at each play.
  chunks_[file] = chunk;
  return chunk;
}

void SdlAudioBackend::PlaySound(const std::string& file, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(file);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  // A channel keeps its last volume, so it is set for each sound; 0.5 becomes 64 of 128.
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

}  // namespace engine::render
