// The picture likeness check: pictures a player takes for one another are near, others are far.
#include <gtest/gtest.h>

#include <string>

#include "tools/content/PictureFile.h"
#include "tools/content/PictureLikeness.h"

namespace {

// A picture that fails to load is a non-fatal failure printed with the loader's own error. The
// function still returns, so the test goes on with whatever the image then holds.
content::RgbaImage Fixture(const std::string& name) {
  content::RgbaImage image;
  std::string error;
  EXPECT_TRUE(content::LoadPicture(TA_SOURCE_DIR "/tests/fixtures/pictures/" + name, image, error)) << error;
  return image;
}

double Distance(const content::RgbaImage& a, const content::RgbaImage& b) {
  return content::PictureDistance(content::Look(a), content::Look(b));
}

// One row is one generated test. The name becomes part of the test's name, so it must be unique
// and use just letters, digits and underscores.
struct PicturePair {
  const char* name;
  const char* first;
  const char* second;
  // True wants a distance strictly below kNearlySameBelow, false one at or above it, so a distance
  // equal to the limit counts as told apart.
  bool nearlySame;
};

// Real item pictures: two look-alikes the game once shipped, and what replaced them.
const PicturePair kPairs[] = {
    {"one_cup_with_two_corners", "cup_with_milk.png", "cup_with_cake.png", true},
    {"a_mountain_and_the_same_with_snow", "mountain.png", "snowy_peak.png", true},
    {"a_pan_and_the_same_pan_beside_a_corner_badge", "pan.png", "pan_with_bacon.png", true},
    {"the_badge_side_seen_the_other_way_round", "pan_with_bacon.png", "pan.png", true},
    {"a_latte_glass_and_a_cafe_front", "latte_glass.png", "cafe_front.png", false},
    {"swirls_of_air_and_puffs_of_steam", "air.png", "steam.png", false},
};

class PicturePairs : public ::testing::TestWithParam<PicturePair> {};

TEST_P(PicturePairs, AreToldApartOnlyWhenAPlayerCould) {
  const PicturePair& pair = GetParam();
  const double distance = Distance(Fixture(pair.first), Fixture(pair.second));
  if (pair.nearlySame) {
    EXPECT_LT(distance, content::kNearlySameBelow);
  } else {
    EXPECT_GE(distance, content::kNearlySameBelow);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PicturePairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// A drawing moved by a pixel and tinted a little (a retouch, another rasteriser) is still itself.
TEST(PictureLikeness, SmallChangesKeepAPictureNearItself) {
  const content::RgbaImage original = Fixture("latte_glass.png");
  EXPECT_EQ(Distance(original, original), 0);

  content::RgbaImage moved = original;
  for (int y = 0; y < moved.height; ++y) {
    // The shift works in place, so x runs from right to left: p - 4 must still hold the untouched
    // neighbour. From left to right, column 0's value would be copied along the whole row.
    for (int x = moved.width - 1; x >= 0; --x) {
      uint8_t* p = &moved.pixels[(static_cast<size_t>(y) * moved.width + x) * 4];
      // Column 0 has no left neighbour and becomes all zeros, which is fully transparent.
      const uint8_t* from = x >= 1 ? p - 4 : nullptr;  // one pixel to the right
      for (int c = 0; c < 4; ++c) p[c] = from ? from[c] : 0;
      // Transparent pixels keep their colour. The cast drops the fraction, so a red of 255 becomes
      // 229.
      if (p[3] > 0) p[0] = static_cast<uint8_t>(p[0] * 0.9);  // a little less red
    }
  }
  // A distance of zero here would mean that the change was not seen at all, and the limit below
  // would then prove nothing.
  EXPECT_GT(Distance(original, moved), 0);
  EXPECT_LT(Distance(original, moved), content::kNearlySameBelow);
}

TEST(PictureLikeness, AnEmptyOrTinyPictureHasAFingerprint) {
  const content::RgbaImage empty;
  // 2 x 2 pixels of 4 bytes make the 16 bytes, all 255: opaque white.
  const content::RgbaImage tiny{2, 2, std::vector<uint8_t>(16, 255)};
  EXPECT_EQ(Distance(empty, empty), 0);
  EXPECT_GT(Distance(empty, tiny), 0);
}

TEST(PictureFile, AMissingOrBrokenFileIsAnErrorNotACrash) {
  content::RgbaImage image;
  std::string error;
  EXPECT_FALSE(content::LoadPicture(TA_SOURCE_DIR "/tests/fixtures/pictures/none.png", image, error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the last check proves the second call sets its own error. That file exists but
  // holds text, not a picture.
  error.clear();
  EXPECT_FALSE(content::LoadPicture(TA_SOURCE_DIR "/tests/fixtures/content/items.txt", image, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
