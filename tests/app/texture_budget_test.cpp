// Decoded pictures have a memory budget: what the current frame draws stays, pictures
// earlier frames drew go, least recently drawn first, once a new one would pass it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::render::TextureCache;
namespace fs = std::filesystem;

class TextureBudget : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    screen = engine::render::OffscreenScreen::Create(64, 64);
    ASSERT_TRUE(screen);
  }
  // A picture of `size` x `size` pixels (size² × 4 bytes decoded) in one colour.
  std::string Picture(const std::string& name, int size, uint32_t argb) {
    const fs::path dir = fs::temp_directory_path() / ("ta_texture_budget_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / (name + ".bmp")).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }
  engine::render::SdlContext sdl{false};
  std::unique_ptr<engine::render::OffscreenScreen> screen;
};

constexpr size_t kPicture = 32 * 32 * 4;  // one picture's pixels

TEST_F(TextureBudget, PicturesEarlierFramesDrewGoOldestFirstOncePastTheBudget) {
  // The software renderer shares a texture's pixels with the painter: one copy each.
  TextureCache cache(screen->renderer(), /*scaledCopies=*/true, 1u << 20, 2 * kPicture);
  const std::string a = Picture("a", 32, 0xffff0000), b = Picture("b", 32, 0xff00ff00),
                    c = Picture("c", 32, 0xff0000ff);
  ASSERT_TRUE(cache.Get(a).texture);
  cache.BeginFrame();
  ASSERT_TRUE(cache.Get(b).texture);
  EXPECT_EQ(cache.DecodedBytes(), 2 * kPicture) << "within the budget nothing goes";
  cache.BeginFrame();
  cache.Get(b);
  ASSERT_TRUE(cache.Get(c).texture);
  EXPECT_EQ(cache.DecodedCount(), 2u);
  EXPECT_EQ(cache.DecodedBytes(), 2 * kPicture) << "a, drawn longest ago, went";
  // Shown again, it is decoded again, with the same pixels.
  const TextureCache::Entry& again = cache.Get(a);
  ASSERT_TRUE(again.surface);
  EXPECT_EQ(static_cast<const uint32_t*>(again.surface->pixels)[0], 0xffff0000u);
}

TEST_F(TextureBudget, WhatTheCurrentFrameDrawsStaysWhateverTheBudget) {
  TextureCache cache(screen->renderer(), true, 1u << 20, kPicture);
  const std::string a = Picture("a", 32, 0xffff0000), b = Picture("b", 32, 0xff00ff00);
  const TextureCache::Entry& first = cache.Get(a);
  const TextureCache::Entry& second = cache.Get(b);
  EXPECT_EQ(cache.DecodedCount(), 2u);
  EXPECT_TRUE(first.texture && second.texture) << "both still drawable in this frame";
}

TEST_F(TextureBudget, WithoutFramesNothingIsDropped) {
  TextureCache cache(screen->renderer(), true, 1u << 20, kPicture);
  for (int i = 0; i < 4; ++i) cache.Get(Picture("p" + std::to_string(i), 32, 0xff102030u + i));
  EXPECT_EQ(cache.DecodedCount(), 4u);
}

TEST_F(TextureBudget, ASharedPictureDrawsThroughSdlAsItsPixelsSay) {
  TextureCache cache(screen->renderer(), true);
  const TextureCache::Entry& e = cache.Get(Picture("blue", 32, 0xff2040c0));
  ASSERT_TRUE(e.texture && e.surface);
  screen->BeginFrame();
  SDL_Rect at{0, 0, 32, 32};
  SDL_RenderCopy(screen->renderer(), e.texture, nullptr, &at);
  screen->EndFrame();
  EXPECT_EQ(screen->PixelAt(10, 10) & 0xffffff, 0x2040c0u);
  EXPECT_EQ(static_cast<const uint32_t*>(e.surface->pixels)[32 * 10 + 10], 0xff2040c0u);
}

}  // namespace
