#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

// Deterministic noise so that every build writes the same files.
float NoiseSample(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>((state >> 8) & 0xFFFF) / 32768.0f - 1.0f;
}

double Oscillator(Wave wave, double phase, uint32_t& noise) {
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * t);
    case Wave::Triangle:
      return 4 * std::abs(t - 0.5) - 1;
    case Wave::Square:
      return t < 0.5 ? 0.6 : -0.6;
    case Wave::Noise:
      return NoiseSample(noise);
  }
  return 0;
}

}  // namespace

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void AddNote(Buffer& buffer, const Note& note, bool wrap) {
  const int total = static_cast<int>((note.length + note.release) * kSampleRate);
  const int first = static_cast<int>(note.start * kSampleRate);
  const double endFreq = note.endFreq > 0 ? note.endFreq : note.freq;
  double phase = 0;
  uint32_t noise = 12345u + static_cast<uint32_t>(first);
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = std::min(1.0, t / (note.length + note.release));
    phase += (note.freq + (endFreq - note.freq) * progress) / kSampleRate;
    double envelope = std::min(1.0, t / std::max(note.attack, 1e-4));
    if (note.decay > 0) envelope *= std::exp(-note.decay * t);
    if (t > note.length) envelope *= std::max(0.0, 1.0 - (t - note.length) / note.release);
    size_t index = static_cast<size_t>(first + i);
    if (index >= buffer.size()) {
      if (!wrap || buffer.empty()) break;
      index %= buffer.size();
    }
    buffer[index] += static_cast<float>(note.gain * envelope * Oscillator(note.wave, phase, noise));
  }
}

void Normalise(Buffer& buffer, float peak) {
  float loudest = 0;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  for (float& s : buffer) s *= peak / loudest;
}

float Loudness(const Buffer& buffer) {
  const size_t window = static_cast<size_t>(0.05 * kSampleRate);
  double loudest = 0, sum = 0;
  for (size_t i = 0; i < buffer.size(); ++i) {
    sum += double{buffer[i]} * buffer[i];
    if (i >= window) sum -= double{buffer[i - window]} * buffer[i - window];
    if (i + 1 >= window || i + 1 == buffer.size()) loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(std::min(window, buffer.size()))));
}

void NormaliseLoudness(Buffer& buffer, float loudness) {
  const float now = Loudness(buffer);
  if (now <= 0) return;
  for (float& s : buffer) s *= loudness / now;
}

bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(buffer.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : buffer) {
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(v));
  }
  return static_cast<bool>(out);
}

// Two bell partials over a rising triad: the sound of something new being made.
Buffer Craft() {
  Buffer b = Silence(0.9);
  const int notes[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) {
    const double start = i * 0.06;
    AddNote(b, {start, 0.05, Midi(notes[i]), 0, 0.35, Wave::Sine, 0.002, 0.6, 5.0});
    AddNote(b, {start, 0.05, Midi(notes[i]) * 2.76, 0, 0.08, Wave::Sine, 0.002, 0.3, 9.0});
  }
  return b;
}

// A short, soft pop as an item leaves its slot.
Buffer Pickup() {
  Buffer b = Silence(0.12);
  AddNote(b, {0, 0.02, 900, 420, 0.6, Wave::Sine, 0.001, 0.06, 30.0});
  AddNote(b, {0, 0.004, 3000, 0, 0.05, Wave::Noise, 0.0005, 0.01});
  return b;
}

// A rising fanfare with a held major chord.
Buffer LevelFinished() {
  Buffer b = Silence(1.6);
  const int melody[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const double start = i * 0.12;
    const double length = i == 3 ? 0.7 : 0.1;
    AddNote(b, {start, length, Midi(melody[i]), 0, 0.3, Wave::Triangle, 0.01, 0.25, 1.0});
    AddNote(b, {start, length, Midi(melody[i] + 12), 0, 0.06, Wave::Sine, 0.01, 0.2, 2.0});
  }
  for (int note : {60, 64, 67}) {
    AddNote(b, {0.36, 0.8, Midi(note), 0, 0.12, Wave::Triangle, 0.05, 0.35, 0.8});
  }
  return b;
}

// A falling, breathy blip as an item slides back to its slot.
Buffer Return() {
  Buffer b = Silence(0.3);
  AddNote(b, {0, 0.12, 520, 220, 0.4, Wave::Sine, 0.01, 0.12, 6.0});
  AddNote(b, {0, 0.15, 0, 0, 0.04, Wave::Noise, 0.04, 0.1, 8.0});
  return b;
}

// Two bright metallic hits, the second a little higher.
Buffer Coin() {
  Buffer b = Silence(0.6);
  for (int i = 0; i < 2; ++i) {
    const double start = i * 0.07;
    const double base = i == 0 ? Midi(88) : Midi(93);
    AddNote(b, {start, 0.02, base, 0, 0.3, Wave::Sine, 0.001, 0.4, 8.0});
    AddNote(b, {start, 0.02, base * 2.4, 0, 0.12, Wave::Sine, 0.001, 0.25, 14.0});
    AddNote(b, {start, 0.003, 6000, 0, 0.05, Wave::Noise, 0.0005, 0.01});
  }
  return b;
}

// A low, dull knock for a try that makes nothing.
Buffer Wrong() {
  Buffer b = Silence(0.35);
  AddNote(b, {0, 0.05, 140, 70, 0.7, Wave::Sine, 0.002, 0.2, 12.0});
  AddNote(b, {0, 0.03, 0, 0, 0.08, Wave::Noise, 0.001, 0.05, 30.0});
  AddNote(b, {0, 0.05, 95, 60, 0.25, Wave::Triangle, 0.002, 0.15, 14.0});
  return b;
}

// A quick ripple of rising ticks: coins being counted onto the balance.
Buffer CountUp() {
  Buffer b = Silence(0.4);
  for (int i = 0; i < 6; ++i) {
    const double start = i * 0.045;
    AddNote(b, {start, 0.01, Midi(84 + i * 2), 0, 0.3, Wave::Sine, 0.001, 0.08, 30.0});
    AddNote(b, {start, 0.002, 5000, 0, 0.04, Wave::Noise, 0.0005, 0.006});
  }
  return b;
}

// A bright rising arpeggio with a shimmer: the daily reward taken.
Buffer Reward() {
  Buffer b = Silence(0.7);
  const int notes[] = {76, 79, 84, 88};
  for (int i = 0; i < 4; ++i) {
    const double start = i * 0.07;
    AddNote(b, {start, 0.04, Midi(notes[i]), 0, 0.3, Wave::Triangle, 0.003, 0.35, 4.0});
    AddNote(b, {start, 0.03, Midi(notes[i] + 12), 0, 0.08, Wave::Sine, 0.002, 0.25, 8.0});
  }
  return b;
}

// A short plastic click of a keypad key.
Buffer Key() {
  Buffer b = Silence(0.08);
  AddNote(b, {0, 0.012, 1400, 900, 0.5, Wave::Triangle, 0.0008, 0.03, 50.0});
  AddNote(b, {0, 0.004, 0, 0, 0.1, Wave::Noise, 0.0005, 0.008});
  return b;
}

// Two clear rising tones: the code is right.
Buffer CodeRight() {
  Buffer b = Silence(0.4);
  AddNote(b, {0, 0.07, Midi(81), 0, 0.35, Wave::Sine, 0.003, 0.12, 6.0});
  AddNote(b, {0.1, 0.1, Midi(88), 0, 0.35, Wave::Sine, 0.003, 0.2, 5.0});
  AddNote(b, {0.1, 0.08, Midi(100), 0, 0.05, Wave::Sine, 0.003, 0.12, 10.0});
  return b;
}

// A heavy latch clunk, then the door swinging open with a soft chime.
Buffer SafeOpen() {
  Buffer b = Silence(0.75);
  AddNote(b, {0, 0.03, 180, 90, 0.6, Wave::Triangle, 0.001, 0.1, 20.0});
  AddNote(b, {0, 0.01, 0, 0, 0.15, Wave::Noise, 0.0005, 0.03, 40.0});
  AddNote(b, {0.12, 0.25, 300, 420, 0.08, Wave::Triangle, 0.05, 0.15, 3.0});
  AddNote(b, {0.3, 0.05, Midi(84), 0, 0.25, Wave::Sine, 0.002, 0.35, 5.0});
  AddNote(b, {0.3, 0.05, Midi(91), 0, 0.12, Wave::Sine, 0.002, 0.3, 6.0});
  return b;
}

// A pottery crash: a thump and scattering shards.
Buffer Smash() {
  Buffer b = Silence(0.5);
  AddNote(b, {0, 0.02, 160, 60, 0.5, Wave::Sine, 0.001, 0.12, 18.0});
  AddNote(b, {0, 0.05, 0, 0, 0.35, Wave::Noise, 0.001, 0.2, 12.0});
  const double shards[] = {0.05, 0.09, 0.14, 0.2, 0.27};
  for (int i = 0; i < 5; ++i)
    AddNote(b, {shards[i], 0.006, 2600.0 + i * 450, 0, 0.12, Wave::Sine, 0.0005, 0.04, 60.0});
  return b;
}

// A soft wooden tick for a button.
Buffer Button() {
  Buffer b = Silence(0.09);
  AddNote(b, {0, 0.01, 700, 500, 0.5, Wave::Sine, 0.0008, 0.04, 40.0});
  AddNote(b, {0, 0.003, 0, 0, 0.06, Wave::Noise, 0.0005, 0.006});
  return b;
}

// A paper swish as a panel unfolds.
Buffer Panel() {
  Buffer b = Silence(0.3);
  AddNote(b, {0, 0.12, 0, 0, 0.3, Wave::Noise, 0.06, 0.1, 4.0});
  AddNote(b, {0, 0.12, 300, 600, 0.08, Wave::Sine, 0.06, 0.1, 5.0});
  return b;
}

// A calm loop: soft pad chords, a round bass and a kalimba-like melody, 8 bars at 105 bpm.
// Every note that rings past the end continues at the start, so the loop has no seam.
Buffer Music() {
  constexpr double kBeat = 60.0 / 105.0;
  constexpr int kBars = 8;
  Buffer b = Silence(kBars * 4 * kBeat);
  // Chords as MIDI notes: C, Am, F, G, C, Em, F, G.
  const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                {60, 64, 67}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}};
  // Melody per bar: eight eighth-note steps, an index into the bar's chord tones (+12), -1 rest.
  const int melody[kBars][8] = {{0, -1, 1, 2, -1, 1, 0, -1}, {2, -1, 1, -1, 0, 1, -1, -1},
                                {1, 2, -1, 0, -1, 2, 1, -1}, {2, -1, 1, 0, -1, -1, 1, -1},
                                {0, 1, 2, -1, 2, 1, -1, 0},  {1, -1, 2, -1, 1, 0, -1, -1},
                                {2, 1, -1, 0, 1, -1, 2, -1}, {1, -1, 0, -1, 2, -1, -1, -1}};
  for (int bar = 0; bar < kBars; ++bar) {
    const double barStart = bar * 4 * kBeat;
    for (int tone : chords[bar]) {
      AddNote(b, {barStart, 4 * kBeat - 0.2, Midi(tone), 0, 0.07, Wave::Triangle, 0.6, 0.9}, true);
      AddNote(b, {barStart, 4 * kBeat - 0.2, Midi(tone) * 1.003, 0, 0.05, Wave::Sine, 0.8, 0.9}, true);
    }
    const int root = chords[bar][0] - 12;
    for (int beat : {0, 2}) {
      AddNote(b, {barStart + beat * kBeat, kBeat * 1.5, Midi(root), 0, 0.22, Wave::Sine, 0.02, 0.3, 1.2},
              true);
    }
    for (int step = 0; step < 8; ++step) {
      if (melody[bar][step] < 0) continue;
      const double start = barStart + step * kBeat / 2;
      const double freq = Midi(chords[bar][melody[bar][step]] + 12);
      AddNote(b, {start, 0.05, freq, 0, 0.16, Wave::Sine, 0.003, 0.9, 3.5}, true);
      AddNote(b, {start, 0.03, freq * 3.0, 0, 0.02, Wave::Sine, 0.002, 0.2, 12.0}, true);
    }
    // A light tap on beats two and four, like a small hammer in the next room.
    for (int beat : {1, 3}) {
      AddNote(b, {barStart + beat * kBeat, 0.01, 1800, 900, 0.05, Wave::Sine, 0.001, 0.05, 40.0}, true);
    }
  }
  return b;
}

}  // namespace synth
