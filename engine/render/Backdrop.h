#pragma once
// Every blit and fill of a frame onto a memory surface, drawn as cheaply as it can be.
//
// Most frames change only a little: the draws of a frame are compared with the last frame's,
// and when the surface still shows that frame, only the tiles where a draw differs (was added,
// dropped, moved or changed) are drawn again, everything inside them in order.
//
// Frames also usually start the same way: a picture covering the whole screen and a few large
// overlays on it (background, vignette). Once two frames have started with the same pictures,
// the result of drawing them is kept, and later frames that start with them copy it instead of
// drawing each again. The first picture covers everything, so the clear before it is skipped
// too.
//
// Every blit onto the surface goes through Blit and every fill it draws itself through Fill;
// anything else drawn there must come after SettleForSdl, and reading the frame after Settle,
// which draw whatever is still held back.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AlphaRuns.h"

namespace engine::render {

// One blit as SoftBlit takes it, shown only inside `clip` (the whole surface when unset).
// `picture` names what src holds (file and size) so the same drawing can be recognised in
// a later frame; blits without a name are never kept. Without `src` it is a fill of `from`
// with the colour `mod`, as SoftFill draws it.
struct BlitOp {
  std::string picture;
  SDL_Surface* src = nullptr;
  SDL_Rect from{};
  int x = 0, y = 0;
  SDL_Color mod{255, 255, 255, 255};
  bool blend = true;
  std::shared_ptr<const AlphaRuns> runs;
  std::optional<SDL_Rect> clip;
};

class Backdrop {
 public:
  explicit Backdrop(SDL_Surface* target);
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // A frame starts: the surface is to be cleared to opaque black before anything shows.
  void BeginFrame();
  // A picture's pixels must stay unchanged while a frame that drew it may still be compared.
  void Blit(const BlitOp& op);
  // A colour blended over `rect` as SoftFill does, shown only inside `clip` when set.
  void Fill(const SDL_Rect& rect, SDL_Color colour, const std::optional<SDL_Rect>& clip);
  void Settle();
  // Before something else draws on the surface: this frame is not compared with the next.
  void SettleForSdl();

 private:
  struct Key {
    std::string picture;
    int fx, fy, fw, fh, x, y;
    uint32_t mod;
    bool blend;
    int cx = 0, cy = 0, cw = 0, ch = 0;  // the clip, cut to the surface
    bool operator==(const Key&) const = default;
  };
  Key KeyOf(const BlitOp& op) const;
  SDL_Rect ClipOf(const std::optional<SDL_Rect>& clip) const;  // where a draw may land
  SDL_Rect AreaOf(const BlitOp& op) const;                     // where it does, clipped
  bool SameDrawing(const BlitOp& a, const BlitOp& b) const;
  bool Covers(const BlitOp& op) const;  // the result does not depend on what was there
  bool Large(const BlitOp& op) const;   // a quarter of the surface or more
  // This frame's draws, only where they differ from the last frame's; false (nothing drawn)
  // when they differ nearly everywhere.
  bool DrawChanges();
  size_t KeptStart() const;  // how many of this frame's first draws the kept surface holds
  void DrawInside(const SDL_Rect& area, size_t first);
  void KeepStillStart();  // for DrawChanges, when the kept start is not this frame's
  void Immediately(const BlitOp& op);
  void Draw(const BlitOp& op);
  void DrawHeld();
  void MaybeKeep(size_t drawn);  // after drawing the first `drawn` blits of the chain
  static void Release(std::vector<BlitOp>& ops);
  void Clear();

  SDL_Surface* target_;
  std::vector<BlitOp> ops_, lastOps_;  // this frame's and the last one's, holding their pictures
  size_t drawn_ = 0;                   // of ops_
  bool compared_ = false;              // this frame has tried DrawChanges
  bool frameAlone_ = true;             // nothing but this frame's draws since it began
  bool lastShown_ = false;             // the surface shows lastOps_ drawn on black

  bool clearPending_ = false;
  std::vector<BlitOp> held_;  // matching the kept start so far, not drawn yet
  std::vector<Key> chain_;    // this frame's start: blits since the covering one
  bool chainOpen_ = false;
  std::vector<Key> lastChain_;
  size_t keepLength_ = 0;  // how many blits frames have started with alike
  size_t growTo_ = 0;      // a longer alike start, seen growSeen_ times in a row
  int growSeen_ = 0;
  SDL_Surface* kept_ = nullptr;
  std::vector<Key> keptKeys_;
};

}  // namespace engine::render
