#pragma once
// A small perceptual fingerprint of an item picture, so that two pictures a player would take
// for one another at slot size are refused: the same cup in the same place with another corner,
// a mountain and the same mountain with more snow, or a picture and the same picture drawn
// smaller beside a corner badge (a pan, and the pan with bacon in the corner). It sees a picture
// as a 9x9 grey grid (which way the brightness runs between neighbours) and a 4x4 colour grid, so
// a pixel moved or a tint changed barely moves it.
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

// 0 for the same picture: the gradient bits that differ (of 128) plus half the mean colour
// difference (0..255).
double FingerprintDistance(const PictureFingerprint& a, const PictureFingerprint& b);

// A picture seen whole, and its upper left three quarters: where the item renderer draws the
// main emoji of a pair, the second one going small into the lower right corner.
struct PictureLook {
  PictureFingerprint whole;
  PictureFingerprint mainPart;
};

PictureLook Look(const RgbaImage& image);

// The nearest of: whole to whole, and either whole to the other's main part.
double PictureDistance(const PictureLook& a, const PictureLook& b);

// Set on the catalogue's pictures before they were redrawn: the 28 pairs a player took for one
// another (one cup in four places, the same pan three times, the same mountain with snow, an
// emoji alone and again beside a corner badge) were all nearer than 27; the next pairs, the
// closest that players told apart, were 28.5 and farther.
constexpr double kNearlySameBelow = 28;

}  // namespace content
