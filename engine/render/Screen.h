#pragma once
// Where frames are drawn: an offscreen surface (headless) or a portrait window. Both draw
// at the logical size (720x1280 by default) and save that size as a PNG.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::render {

class Screen {
 public:
  virtual ~Screen() = default;
  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Starts a frame: clears the logical canvas.
  virtual void BeginFrame();
  // Shows the frame (a window presents it; offscreen keeps it for screenshots).
  virtual void EndFrame() {}
  // Writes the last drawn frame as a PNG; false (and a log line) on failure.
  virtual bool SavePng(const std::string& file) = 0;

 protected:
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Software renderer on a memory surface: needs no display and no video driver.
class OffscreenScreen : public Screen {
 public:
  static std::unique_ptr<OffscreenScreen> Create(int width, int height, std::string* error = nullptr);
  ~OffscreenScreen() override;
  void EndFrame() override;  // carries out the queued drawing
  bool SavePng(const std::string& file) override;
  // The pixel (ARGB) at a logical position, for tests.
  uint32_t PixelAt(int x, int y) const;
  // The memory surface an offscreen screen's renderer draws on (nullptr for any other
  // renderer), so a painter may blit onto it directly.
  static SDL_Surface* SurfaceOf(SDL_Renderer* renderer);
  // Such a painter may hold drawing back: `beginFrame` then replaces the clear at the start
  // of a frame and `settle` runs before the frame is read. Empty functions unhook it. With
  // a painter hooked, all drawing of a frame goes through that painter.
  static void Hook(SDL_Renderer* renderer, std::function<void()> beginFrame, std::function<void()> settle);
  void BeginFrame() override;

 private:
  void Settle() const;
  SDL_Surface* surface_ = nullptr;
};

// A resizable window showing the logical canvas scaled to fit. The canvas takes the window's
// shape as it changes, so nothing is letterboxed.
class WindowScreen : public Screen {
 public:
  // The window starts as large as fits on the display (never larger than the logical size).
  static std::unique_ptr<WindowScreen> Create(const std::string& title, int width, int height,
                                              std::string* error = nullptr);
  ~WindowScreen() override;
  void BeginFrame() override;
  void EndFrame() override;
  bool SavePng(const std::string& file) override;
  // Maps a window position (mouse events) or a normalised window position (touch events)
  // to logical pixels.
  Vec2 WindowToLogical(float x, float y) const;
  Vec2 NormalizedToLogical(float nx, float ny) const;
  // Where a logical pixel shows in the window, in window points (the inverse of WindowToLogical).
  Vec2 LogicalToWindow(Vec2 logical) const;
  // Gives the logical canvas the window's size in pixels when that has changed (a phone
  // turned, a browser window resized): the game draws at the screen's full sharpness in its
  // shape. True when the logical size changed.
  bool FollowWindowShape();

 private:
  struct Box {
    float x, y, w, h;
  };
  Box Letterbox() const;  // where the canvas sits in output pixels
  SDL_Window* window_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  bool resized_ = false;  // the window has left the size it was opened at
};

}  // namespace engine::render
