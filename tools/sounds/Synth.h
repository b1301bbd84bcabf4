#pragma once
// Small additive synthesiser for the game's sound effects and its music loop (mono, 22 kHz).
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 22050;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Noise };

struct Note {
  double start = 0;     // seconds
  double length = 0.2;  // seconds until the release begins
  double freq = 440;    // Hz at the start
  double endFreq = 0;   // Hz at the end (0: constant pitch)
  double gain = 0.5;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double release = 0.1;
  double decay = 0;  // exponential decay rate per second during the note (0: none)
};

// Mixes a note into `buffer`; with `wrap`, samples past the end continue at its start, so a
// loop joins without a seam.
void AddNote(Buffer& buffer, const Note& note, bool wrap = false);
// Frequency of a MIDI note number (69 = A4).
double Midi(int note);
// Scales the buffer so its loudest sample reaches `peak`.
void Normalise(Buffer& buffer, float peak);
// Loudness as the ear takes a short effect: the RMS of its loudest 50 ms, so a long quiet
// tail or a click of a peak does not decide it.
float Loudness(const Buffer& buffer);
// Scales the buffer to `loudness` (see Loudness), so effects played side by side sound alike.
void NormaliseLoudness(Buffer& buffer, float loudness);
// Writes 16-bit mono PCM.
bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error);

Buffer Craft();
Buffer Pickup();
Buffer LevelFinished();
Buffer Return();
Buffer Coin();
Buffer Wrong();
Buffer CountUp();
Buffer Reward();
Buffer Key();
Buffer CodeRight();
Buffer SafeOpen();
Buffer Smash();
Buffer Button();
Buffer Panel();
Buffer Music();

}  // namespace synth
