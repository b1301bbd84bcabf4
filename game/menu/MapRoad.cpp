/*
 * Runs a smooth curve through fixed picture points and places things by it: RoadPoints spaces pins
 * evenly along its length, and BesideRoad searches around a point for the spot farthest from it.
 * Each keeps its own samples of the curve, taken on first use in picture pixels, and ToCanvas
 * converts them before they are returned or compared.
 */
#include "game/menu/MapRoad.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The road drawn on every map, in picture pixels (origin top-left, y down).
constexpr engine::Vec2 kRoad[] = {
    {540, 150},  {760, 330},  {800, 600},  {420, 800},  {260, 1080}, {560, 1280}, {820, 1500}, {700, 1800},
    {330, 1950}, {260, 2250}, {560, 2450}, {840, 2680}, {720, 2980}, {360, 3120}, {280, 3400}, {540, 3700}};
constexpr int kRoadCount = sizeof(kRoad) / sizeof(kRoad[0]);
// Pins keep this far (along the road) from its two ends; the first clears the top bar.
constexpr float kEndMargin = 200;
constexpr int kSamplesPerSegment = 48;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, so neighbouring
// segments join smoothly.
engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

std::vector<engine::Vec2> SampleRoad() {
  std::vector<engine::Vec2> out;
  for (int k = 0; k + 1 < kRoadCount; ++k) {
    // The road's ends have no outer neighbour, so the end point stands in for it.
    engine::Vec2 p0 = kRoad[std::max(k - 1, 0)], p1 = kRoad[k], p2 = kRoad[k + 1];
    engine::Vec2 p3 = kRoad[std::min(k + 2, kRoadCount - 1)];
    for (int s = 0; s < kSamplesPerSegment; ++s)
      out.push_back(CatmullRom(p0, p1, p2, p3, s / float(kSamplesPerSegment)));
  }
  // Each segment leaves its last point to the next one, so the road's end is added here: 15
  // segments of 48 samples and this one make 721.
  out.push_back(kRoad[kRoadCount - 1]);
  return out;
}

// Moves the origin to the map's centre and turns y up: (540, 150) becomes (0, 1770).
engine::Vec2 ToCanvas(engine::Vec2 picture) {
  return {picture.x - kMapSize.x / 2, kMapSize.y / 2 - picture.y};
}

}  // namespace

std::vector<engine::Vec2> RoadPoints(int count) {
  std::vector<engine::Vec2> out;
  if (count <= 0) return out;
  static const std::vector<engine::Vec2> samples = SampleRoad();
  // Distance along the road up to each sample, so that pins are spaced by length and not by curve
  // parameter.
  std::vector<float> length(samples.size(), 0);
  for (size_t i = 1; i < samples.size(); ++i)
    length[i] = length[i - 1] + (samples[i] - samples[i - 1]).Length();
  float usable = length.back() - 2 * kEndMargin;
  // Starts at 1 so that j - 1 exists, and is not reset between pins because s grows with i.
  size_t j = 1;
  for (int i = 0; i < count; ++i) {
    // A single pin sits at the first margin; the test also keeps count - 1 from dividing by zero.
    float s = kEndMargin + (count == 1 ? 0 : usable * i / float(count - 1));
    while (j + 1 < samples.size() && length[j] < s) ++j;
    float span = length[j] - length[j - 1];
    float u = span > 0 ? (s - length[j - 1]) / span : 0;
    out.push_back(ToCanvas(samples[j - 1] + (samples[j] - samples[j - 1]) * u));
  }
  return out;
}

engine::Vec2 BesideRoad(engine::Vec2 p, float distance) {
  static const std::vector<engine::Vec2> samples = SampleRoad();
  constexpr int kDirections = 16;
  constexpr float kInside = 290;                     // on screen: a 720-wide window shows the map's middle
  constexpr float kTopClear = kMapSize.y / 2 - 330;  // below the top bar when the map is at its top
  // Stays the answer if none of the 16 directions lands within the bounds.
  engine::Vec2 best = p;
  float bestClearance = -1;
  for (int k = 0; k < kDirections; ++k) {
    float a = 2 * 3.14159265f * k / kDirections;
    engine::Vec2 at{p.x + distance * std::cos(a), p.y + distance * std::sin(a)};
    if (std::fabs(at.x) > kInside || at.y > kTopClear || at.y < -kMapSize.y / 2 + 100) continue;
    float clearance = 1e9f;
    for (engine::Vec2 q : samples) clearance = std::min(clearance, (ToCanvas(q) - at).Length());
    if (clearance > bestClearance) {
      bestClearance = clearance;
      best = at;
    }
  }
  return best;
}

}  // namespace game
