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
  };
  // Every effect at one loudness, so none jumps out of the others; the music sits below.
  constexpr float kEffectLoudness = 0.2f;
  constexpr float kMusicPeak = 0.45f;
  const Sound sounds[] = {
      {"craft", synth::Craft},       {"pickup", synth::Pickup},     {"levelfinished", synth::LevelFinished},
      {"return", synth::Return},     {"coin", synth::Coin},         {"wrong", synth::Wrong},
      {"countup", synth::CountUp},   {"reward", synth::Reward},     {"key", synth::Key},
      {"coderight", synth::CodeRight}, {"safeopen", synth::SafeOpen}, {"smash", synth::Smash},
      {"button", synth::Button},     {"panel", synth::Panel},       {"music", synth::Music},
  };
  for (const Sound& sound : sounds) {
    synth::Buffer buffer = sound.make();
    if (std::string(sound.name) == "music")
      synth::Normalise(buffer, kMusicPeak);
    else
      synth::NormaliseLoudness(buffer, kEffectLoudness);
    std::string error;
    if (!synth::WriteWav((dir / (std::string(sound.name) + ".wav")).string(), buffer, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
