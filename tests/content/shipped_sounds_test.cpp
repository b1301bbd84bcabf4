// The sounds the build ships: every effect short and as loud as the others, the music below.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/sounds/Synth.h"

namespace {

namespace fs = std::filesystem;

// Reads the built WAV files back as samples and measures length, loudness and peak, so that no
// effect stands out from the others and the music stays quieter than their common level.
const fs::path kSounds = TA_BUILD_DIR "/content/sounds";

// The synthesiser writes 16-bit mono PCM after a 44-byte header.
synth::Buffer ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  synth::Buffer samples;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first. Going through uint8_t keeps a byte above 127 from spreading its
    // sign over the high byte: 0x00 0x40 gives 16384, about 0.5.
    int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    samples.push_back(v / 32767.0f);
  }
  return samples;
}

TEST(ShippedSounds, EveryEffectIsShortAndAsLoudAsTheOthers) {
  const char* effects[] = {"craft", "pickup", "levelfinished", "return", "coin",  "wrong", "countup", "reward",
                           "key",   "coderight", "safeopen", "smash", "button", "panel"};
  for (const char* name : effects) {
    SCOPED_TRACE(name);
    synth::Buffer b = ReadWav(kSounds / (std::string(name) + ".wav"));
    // A file that cannot be opened also ends up here as an empty buffer.
    ASSERT_FALSE(b.empty());
    EXPECT_LE(b.size(), static_cast<size_t>(2 * synth::kSampleRate)) << "an effect lasts at most 2 s";
    // Each effect must measure between 0.19 and 0.21.
    EXPECT_NEAR(synth::Loudness(b), 0.2f, 0.01f);
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 0.99f) << "no clipping";
  }
  synth::Buffer music = ReadWav(kSounds / "music.wav");
  EXPECT_LT(synth::Loudness(music), 0.2f) << "the music stays under the effects";
}

}  // namespace
