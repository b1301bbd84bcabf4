// ta-synth-sounds OUT_DIR
// Writes the game's sound effects and music loop as WAV files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sounds/Synth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  struct Sound {
    const char* name;
    synth::Buffer (*make)();
    float peak;
  };
  const Sound sounds[] = {
      {"craft", synth::Craft, 0.8f},
      {"pickup", synth::Pickup, 0.6f},
      {"levelfinished", synth::LevelFinished, 0.8f},
      {"return", synth::Return, 0.6f},
      {"coin", synth::Coin, 0.8f},
      {"wrong", synth::Wrong, 0.7f},
      {"music", synth::Music, 0.6f},
  };
  for (const Sound& sound : sounds) {
    synth::Buffer buffer = sound.make();
    synth::Normalise(buffer, sound.peak);
    std::string error;
    if (!synth::WriteWav((dir / (std::string(sound.name) + ".wav")).string(), buffer, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
