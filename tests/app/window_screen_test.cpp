/*
 * Runs real SDL windows under the dummy driver and checks how a WindowScreen's canvas relates to
 * its window: scaling to the display, mapping points both ways, saving pictures, and taking a new
 * shape after a resize. Each test creates a screen at a logical size and then compares its answers
 * with what SDL reports for the window itself. The driver has to be chosen before SDL's video
 * starts.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"

namespace engine::render {
namespace {

// SDL's dummy video driver has a 1024x768 display and software-rendered windows.
class WindowScreenTest : public ::testing::Test {
 protected:
  // Suite set-up runs before the first fixture object is built, so the variable is in place when
  // the sdl member starts video.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  SdlContext sdl{true};
};

TEST_F(WindowScreenTest, WindowIsScaledDownToFitTheDisplay) {
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  auto screen = WindowScreen::Create("test", 720, 1280);
  ASSERT_TRUE(screen);
  // SDL numbers windows from 1, so this is the one Create just opened.
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // 1280 is taller than the 768 available, so the window shrinks in proportion; at 768 tall it
  // would be 432 wide.
  EXPECT_LE(h, 768);
  EXPECT_NEAR(static_cast<float>(w) / h, 720.f / 1280, 0.01);
  // The canvas keeps its logical size; window points map back onto it.
  EXPECT_EQ(screen->width(), 720);
  Vec2 centre = screen->WindowToLogical(w / 2.f, h / 2.f);
  EXPECT_NEAR(centre.x, 360, 2);
  EXPECT_NEAR(centre.y, 640, 2);
  Vec2 corner = screen->NormalizedToLogical(1, 1);
  EXPECT_NEAR(corner.x, 720, 2);
  EXPECT_NEAR(corner.y, 1280, 2);
  // ... and logical pixels to window points, where a real finger would press.
  Vec2 shown = screen->LogicalToWindow({100, 1000});
  Vec2 back = screen->WindowToLogical(shown.x, shown.y);
  EXPECT_NEAR(back.x, 100, 0.5);
  EXPECT_NEAR(back.y, 1000, 0.5);
  EXPECT_NEAR(screen->LogicalToWindow({720, 1280}).x, w, 2);
}

TEST_F(WindowScreenTest, ScreenshotIsAtTheLogicalSize) {
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  auto screen = WindowScreen::Create("test", 200, 400);
  ASSERT_TRUE(screen);
  screen->BeginFrame();
  SDL_SetRenderDrawColor(screen->renderer(), 10, 200, 30, 255);
  SDL_Rect r{50, 100, 20, 20};
  SDL_RenderFillRect(screen->renderer(), &r);
  screen->EndFrame();
  std::string file = (std::string(::testing::TempDir()) + "/ta_window_shot.png");
  ASSERT_TRUE(screen->SavePng(file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 400);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  // The pitch is in bytes, so dividing by 4 gives pixels per row. This reads pixel (60, 110), the
  // middle of the square from (50, 100) to (70, 120).
  uint32_t p = static_cast<uint32_t*>(argb->pixels)[110 * argb->pitch / 4 + 60];
  EXPECT_EQ(p & 0xffffff, 0x0ac81eu);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
}

TEST_F(WindowScreenTest, TheCanvasTakesTheWindowsShapeWhenItTurns) {
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  auto screen = WindowScreen::Create("test", 360, 640);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->FollowWindowShape()) << "opened in its own shape";
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 600, 400);  // turned to landscape
  ASSERT_TRUE(screen->FollowWindowShape());
  EXPECT_EQ(screen->width(), 600) << "at the window's own sharpness";
  EXPECT_EQ(screen->height(), 400);
  // Nothing is letterboxed: the window's corners are the canvas's.
  Vec2 corner = screen->NormalizedToLogical(1, 1);
  EXPECT_NEAR(corner.x, screen->width(), 1);
  EXPECT_NEAR(corner.y, screen->height(), 1);
  Vec2 origin = screen->WindowToLogical(0, 0);
  EXPECT_NEAR(origin.x, 0, 1);
  EXPECT_NEAR(origin.y, 0, 1);
  EXPECT_FALSE(screen->FollowWindowShape()) << "a second look changes nothing";
}

}  // namespace
}  // namespace engine::render
