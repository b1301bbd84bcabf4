#pragma once
// Starts and stops the SDL libraries one run needs. Headless runs skip the video subsystem
// so that they work without a display (or with SDL_VIDEODRIVER=dummy).
#include <string>

namespace engine::render {

class SdlContext {
 public:
  // Initialises SDL (with video when `withVideo`), SDL_image (PNG, SVG) and SDL_ttf.
  explicit SdlContext(bool withVideo);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // False when a library failed to start; `error` says which and why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool sdl_ = false, img_ = false, ttf_ = false;
  std::string error_;
};

}  // namespace engine::render
