#pragma once
// A small perceptual fingerprint of an item picture, so that two pictures a player would take
// for one another at slot size (the same cup in the same place, a mountain and the same mountain
// with a little more snow) are refused. It sees the picture as a 9x9 grey grid (which way the
// brightness runs between neighbours) and a 4x4 colour grid, so a few shifted or recoloured
// pixels barely move it.
#include <array>
#include <cstdint>
#include <vector>

namespace content {

// Straight-alpha RGBA, 4 bytes a pixel, row after row.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

struct PictureFingerprint {
  uint64_t rightwardGradients = 0;  // bit per cell: brighter to its right
  uint64_t downwardGradients = 0;   // bit per cell: brighter below it
  std::array<uint8_t, 48> colours{};  // mean red, green and blue of each cell of a 4x4 grid
};

PictureFingerprint Fingerprint(const RgbaImage& image);

// 0 for the same picture: the gradient bits that differ (of 128) plus half the mean colour
// difference (0..255).
double PictureDistance(const PictureFingerprint& a, const PictureFingerprint& b);

// Set on the catalogue's own pictures: the look-alikes players reported (one cup in four places,
// the same mountain with snow, the same pan, a crowned face with and without long hair) all came
// closer than this, and the closest pictures that read as two items are a little farther.
constexpr double kNearlySameBelow = 28;

}  // namespace content
