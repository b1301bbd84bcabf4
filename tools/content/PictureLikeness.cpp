#include "tools/content/PictureLikeness.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace content {

namespace {

// Transparent parts are seen as this grey, the middle of the slot art's range, so that both a
// dark and a light outline stand out from the background.
constexpr float kBackground = 127.5f;

struct Area {
  int left, top, width, height;
};

// Mean of each channel over a grid of `cells` x `cells` parts of `area`.
struct Grid {
  int cells;
  std::vector<float> red, green, blue;
  float Grey(int i) const { return 0.299f * red[i] + 0.587f * green[i] + 0.114f * blue[i]; }
};

Grid Downscale(const RgbaImage& image, const Area& area, int cells) {
  const size_t n = static_cast<size_t>(cells) * cells;
  Grid grid{cells, std::vector<float>(n), std::vector<float>(n), std::vector<float>(n)};
  std::vector<int> count(n, 0);
  for (int y = area.top; area.width > 0 && y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
      const float alpha = p[3] / 255.0f;
      const int cell = (y - area.top) * cells / area.height * cells + (x - area.left) * cells / area.width;
      grid.red[cell] += p[0] * alpha + kBackground * (1 - alpha);
      grid.green[cell] += p[1] * alpha + kBackground * (1 - alpha);
      grid.blue[cell] += p[2] * alpha + kBackground * (1 - alpha);
      ++count[cell];
    }
  }
  for (size_t i = 0; i < n; ++i) {
    if (count[i] == 0) {  // a picture smaller than the grid, or none
      grid.red[i] = grid.green[i] = grid.blue[i] = kBackground;
      continue;
    }
    grid.red[i] /= count[i];
    grid.green[i] /= count[i];
    grid.blue[i] /= count[i];
  }
  return grid;
}

PictureFingerprint FingerprintOf(const RgbaImage& image, const Area& area) {
  PictureFingerprint fingerprint;
  const Grid grey = Downscale(image, area, 9);
  for (int y = 0, bit = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x, ++bit) {
      const int at = y * 9 + x;
      if (grey.Grey(at) < grey.Grey(at + 1)) fingerprint.rightwardGradients |= uint64_t{1} << bit;
      if (grey.Grey(at) < grey.Grey(at + 9)) fingerprint.downwardGradients |= uint64_t{1} << bit;
    }
  }
  const Grid colour = Downscale(image, area, 4);
  for (int i = 0; i < 16; ++i) {
    fingerprint.colours[i * 3] = static_cast<uint8_t>(std::lround(colour.red[i]));
    fingerprint.colours[i * 3 + 1] = static_cast<uint8_t>(std::lround(colour.green[i]));
    fingerprint.colours[i * 3 + 2] = static_cast<uint8_t>(std::lround(colour.blue[i]));
  }
  return fingerprint;
}

}  // namespace

double FingerprintDistance(const PictureFingerprint& a, const PictureFingerprint& b) {
  const int bits = std::popcount(a.rightwardGradients ^ b.rightwardGradients) +
                   std::popcount(a.downwardGradients ^ b.downwardGradients);
  int colour = 0;
  for (size_t i = 0; i < a.colours.size(); ++i) colour += std::abs(a.colours[i] - b.colours[i]);
  return bits + 0.5 * colour / static_cast<double>(a.colours.size());
}

PictureLook Look(const RgbaImage& image) {
  // The item renderer keeps a margin of 1/32 and fits a pair's main emoji into 3/4 of the side.
  const int marginX = image.width / 32, marginY = image.height / 32;
  const Area whole{marginX, marginY, image.width - 2 * marginX, image.height - 2 * marginY};
  const Area mainPart{marginX, marginY, image.width * 3 / 4, image.height * 3 / 4};
  return {FingerprintOf(image, whole), FingerprintOf(image, mainPart)};
}

double PictureDistance(const PictureLook& a, const PictureLook& b) {
  return std::min({FingerprintDistance(a.whole, b.whole), FingerprintDistance(a.whole, b.mainPart),
                   FingerprintDistance(a.mainPart, b.whole)});
}

}  // namespace content
