/*
 * Carries a frame from the clear to a finished picture, either in a memory surface or on a canvas
 * texture that is then scaled into a window. Offscreen, a table keyed by renderer lets a painter
 * that knows only the renderer find the surface and hook in its own clear and its own settling,
 * which runs before pixels are read. In a window, BeginFrame aims drawing at the canvas and
 * EndFrame copies it into the box from Letterbox. The coordinate maps use the same box, so pointer
 * positions match what is shown.
 */
#include "engine/render/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

void SetError(std::string* error, const std::string& what) {
  // SDL_GetError tells of the latest failure, so call this before any other SDL call.
  if (error) *error = what + ": " + SDL_GetError();
}

bool SaveSurface(SDL_Surface* surface, const std::string& file) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    LogError("cannot write screenshot " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// Offscreen renderers and their surfaces; SDL offers no way to ask a renderer for it.
struct OffscreenLink {
  SDL_Surface* surface = nullptr;
  std::function<void()> beginFrame, settle;
};
std::mutex offscreenMutex;
std::unordered_map<SDL_Renderer*, OffscreenLink> offscreenLinks;

// Returns a copy, so hooks run after the lock is released; the mutex is not recursive, and a hook
// calling SurfaceOf or Hook under it would deadlock.
OffscreenLink LinkOf(SDL_Renderer* renderer) {
  std::lock_guard lock(offscreenMutex);
  auto it = offscreenLinks.find(renderer);
  return it == offscreenLinks.end() ? OffscreenLink{} : it->second;
}

}  // namespace

void Screen::BeginFrame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

// --- offscreen ---

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(int width, int height, std::string* error) {
  auto screen = std::unique_ptr<OffscreenScreen>(new OffscreenScreen());
  screen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!screen->surface_) {
    SetError(error, "cannot create the offscreen surface");
    return nullptr;
  }
  screen->renderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
  // On this failure the destructor, run as `screen` goes out of scope, still frees the surface.
  if (!screen->renderer_) {
    SetError(error, "cannot create the software renderer");
    return nullptr;
  }
  screen->width_ = width;
  screen->height_ = height;
  std::lock_guard lock(offscreenMutex);
  offscreenLinks[screen->renderer_].surface = screen->surface_;
  return screen;
}

SDL_Surface* OffscreenScreen::SurfaceOf(SDL_Renderer* renderer) { return LinkOf(renderer).surface; }

void OffscreenScreen::Hook(SDL_Renderer* renderer, std::function<void()> beginFrame,
                           std::function<void()> settle) {
  std::lock_guard lock(offscreenMutex);
  auto it = offscreenLinks.find(renderer);
  // Only Create adds entries, so a window's renderer is left alone here.
  if (it == offscreenLinks.end()) return;
  it->second.beginFrame = std::move(beginFrame);
  it->second.settle = std::move(settle);
}

void OffscreenScreen::BeginFrame() {
  OffscreenLink link = LinkOf(renderer_);
  if (link.beginFrame)
    link.beginFrame();
  else
    Screen::BeginFrame();
}

void OffscreenScreen::Settle() const {
  OffscreenLink link = LinkOf(renderer_);
  // The hook goes first because it may queue SDL drawing of its own, which the flush then carries
  // out.
  if (link.settle) link.settle();
  SDL_RenderFlush(renderer_);
}

OffscreenScreen::~OffscreenScreen() {
  if (renderer_) {
    // Were the entry left behind, a later renderer at the same address would be taken for this
    // one.
    std::lock_guard lock(offscreenMutex);
    offscreenLinks.erase(renderer_);
  }
  // The renderer draws into the surface, so it has to go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenScreen::EndFrame() { Settle(); }

bool OffscreenScreen::SavePng(const std::string& file) {
  Settle();
  return SaveSurface(surface_, file);
}

uint32_t OffscreenScreen::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  Settle();
  // The pitch counts bytes and may include padding, so the row is found in bytes and only then
  // read as 32-bit pixels.
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// --- window ---

std::unique_ptr<WindowScreen> WindowScreen::Create(const std::string& title, int width, int height,
                                                   std::string* error) {
  auto screen = std::unique_ptr<WindowScreen>(new WindowScreen());
  screen->width_ = width;
  screen->height_ = height;
  SDL_Rect usable{0, 0, width, height};
  float scale = 1;
  // At most 92% of the usable display each way, and never enlarged: 720x1280 on a usable 1920x1080
  // gives a scale of 0.776 and a window of 559x994. If the display cannot be asked, the scale
  // stays 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min({1.f, 0.92f * usable.w / width, 0.92f * usable.h / height});
  int ww = std::max(1, static_cast<int>(std::lround(width * scale)));
  int wh = std::max(1, static_cast<int>(std::lround(height * scale)));
  screen->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!screen->window_) {
    SetError(error, "cannot open a window");
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  screen->renderer_ = SDL_CreateRenderer(screen->window_, -1, flags);
  if (!screen->renderer_)
    screen->renderer_ =
        SDL_CreateRenderer(screen->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!screen->renderer_) {
    SetError(error, "cannot create a renderer for the window");
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  screen->canvas_ =
      SDL_CreateTexture(screen->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!screen->canvas_) {
    SetError(error, "cannot create the canvas texture");
    return nullptr;
  }
  SDL_SetTextureScaleMode(screen->canvas_, SDL_ScaleModeLinear);
  return screen;
}

// Call it between frames: a new canvas has undefined content until BeginFrame clears it.
bool WindowScreen::FollowWindowShape() {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
  // A window just opened at the logical size scaled down to fit the display keeps it until the
  // window changes shape; a pixel either way is rounding.
  bool sameShape = std::abs(static_cast<double>(ow) * height_ - static_cast<double>(oh) * width_) <=
                   std::max(ow, oh);
  // For a 720x1280 canvas in a 559x994 output the two products are 715520 and 715680; they differ
  // by 160, within 994, so the canvas stays. After the first change of shape, any new output size
  // gives a new canvas, even in the same shape.
  if ((ow == width_ && oh == height_) || (sameShape && !resized_)) return false;
  resized_ = true;
  int w = std::max(16, ow), h = std::max(16, oh);
  SDL_Texture* canvas =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas) {
    LogError(std::string("cannot resize the canvas texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
  // The old canvas goes only once the new one exists, so a failed creation leaves canvas and size
  // as they were; resized_ stays set and the next call tries again.
  SDL_DestroyTexture(canvas_);
  canvas_ = canvas;
  width_ = w;
  height_ = h;
  return true;
}

WindowScreen::~WindowScreen() {
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

WindowScreen::Box WindowScreen::Letterbox() const {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // The smaller ratio makes the whole canvas fit: 720x1280 in an output of 1000x1280 gets scale 1
  // and a box at x 140.
  float s = std::min(static_cast<float>(ow) / width_, static_cast<float>(oh) / height_);
  // Keeps the box from having zero size, since the maps to logical pixels divide by it.
  if (s <= 0) s = 1;
  float w = width_ * s, h = height_ * s;
  return {(ow - w) / 2, (oh - h) / 2, w, h};
}

void WindowScreen::BeginFrame() {
  // The target must be set before the clear, which would otherwise hit the window instead of the
  // canvas.
  SDL_SetRenderTarget(renderer_, canvas_);
  Screen::BeginFrame();
}

void WindowScreen::EndFrame() {
  SDL_SetRenderTarget(renderer_, nullptr);
  // The copy covers only the box, so the bars around it need their own clear in each frame.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Box b = Letterbox();
  SDL_FRect dst{b.x, b.y, b.w, b.h};
  SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

bool WindowScreen::SavePng(const std::string& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  // Read from the canvas rather than the window, so the picture has the logical size and no bars.
  SDL_SetRenderTarget(renderer_, canvas_);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) LogError(std::string("cannot read the window's pixels: ") + SDL_GetError());
  ok = ok && SaveSurface(surface, file);
  SDL_FreeSurface(surface);
  return ok;
}

Vec2 WindowScreen::WindowToLogical(float x, float y) const {
  // Mouse positions are in window points; the output may have more pixels (high DPI).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // From points to output pixels, then out of the box: in a 500-point window with 1000 output
  // pixels and the box at x 140, 720 wide, x 250 becomes 500 and then logical 360.
  float px = x * ow / std::max(ww, 1), py = y * oh / std::max(wh, 1);
  Box b = Letterbox();
  return {(px - b.x) * width_ / b.w, (py - b.y) * height_ / b.h};
}

Vec2 WindowScreen::LogicalToWindow(Vec2 logical) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Box b = Letterbox();
  float px = b.x + logical.x * b.w / width_, py = b.y + logical.y * b.h / height_;
  return {px * ww / std::max(ow, 1), py * wh / std::max(oh, 1)};
}

Vec2 WindowScreen::NormalizedToLogical(float nx, float ny) const {
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Box b = Letterbox();
  return {(nx * ow - b.x) * width_ / b.w, (ny * oh - b.y) * height_ / b.h};
}

}  // namespace engine::render
