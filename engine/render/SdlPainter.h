#pragma once
// The Painter of an SDL renderer (window or offscreen): pictures with tint, nine-slice,
// fill and rotation; filled rectangles; UTF-8 text through SDL_ttf; nested clips. It owns
// the renderer's clip rectangle while it lives.
#include <memory>
#include <optional>

#include "engine/core/Painter.h"
#include "engine/render/Backdrop.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ClipStack.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Resources;
}

namespace engine::render {

class SdlPainter : public Painter {
 public:
  // Installs itself as the picture size reader of `resources` while it lives.
  SdlPainter(SDL_Renderer* renderer, Resources& resources);
  ~SdlPainter() override;

  void DrawImage(const std::string& path, const Rect& rect, const ImageStyle& style,
                 const DrawState& state) override;
  void FillRect(const Rect& rect, Color color, const DrawState& state) override;
  void DrawText(const std::string& utf8, const Rect& rect, const TextStyle& style,
                const DrawState& state) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  Vec2 MeasureWrappedText(const std::string& utf8, float width, const TextStyle& style) override;
  void PushClip(const Rect& rect, const DrawState& state) override;
  void PopClip() override;

  // The size (object units) `utf8` is drawn at in a box of `box` object units at `scale`
  // pixels per unit, and the extent of its block there; {0, {0, 0}} for nothing to draw.
  struct FittedText {
    float size = 0;
    Vec2 extent;
  };
  FittedText FitText(const std::string& utf8, Vec2 box, const TextStyle& style, float scale = 1);

  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }

 private:
  // What a piece is cut from; `file` is set for pictures that may get scaled copies, and
  // `pixels` when they can be blitted onto a memory target directly.
  struct Source {
    SDL_Texture* texture;
    int width, height;
    bool opaque;
    const std::string* file;
    SDL_Surface* pixels;
    std::shared_ptr<const AlphaRuns> runs;
  };
  // A part of a texture (pixels, y down) placed on a rectangle of object space (y up).
  struct Piece {
    Rect dst;
    float sx, sy, sw, sh;
  };
  void DrawPiece(const Source& source, const Piece& piece, const Affine& toScreen, Color mod);
  // True when unscaled, upright pieces can be blitted onto the offscreen surface now.
  bool CanBlit() const;
  // Before drawing through SDL: what the backdrop holds back goes first.
  void BeforeSdl();
  // The text block for a box of `box` object units drawn at `scale` pixels per unit.
  TextRequest RequestOf(const std::string& utf8, Vec2 box, const TextStyle& style, float scale);
  // After a push or pop: the clip in whole pixels, handed to SDL when it changed.
  void ApplyClip();

  SDL_Renderer* renderer_;
  SDL_Surface* offscreen_;  // the renderer's memory surface, if it draws on one
  Resources& resources_;
  TextureCache textures_;
  TextCache texts_;
  std::unique_ptr<Backdrop> backdrop_;  // with offscreen_: every blit onto it
  ClipStack clips_;
  SDL_Rect clip_{};                  // clips_.top() in whole pixels, while clips_ is active
  std::optional<SDL_Rect> sdlClip_;  // what SDL was last given
};

}  // namespace engine::render
