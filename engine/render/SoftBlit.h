#pragma once
// Drawing an unscaled ARGB8888 picture (straight alpha) or a colour straight onto an ARGB8888
// surface, bypassing the SDL software renderer: its colour/alpha-modulated blend and its
// blended fill are generic per-pixel loops several times slower than these, and its plain
// blend does not skip the fully transparent or fully opaque parts that large overlays are
// mostly made of.
#include <SDL.h>

#include "engine/render/AlphaRuns.h"

namespace engine::render {

// Draws `from` (a part of `src`) with its top-left corner at (x, y) of `dst`, clipped to
// dst's clip rectangle. With `blend` off the pixels are copied (after the colour `mod`),
// otherwise blended over dst after modulating them by `mod` (colour and alpha).
// Both surfaces must be ARGB8888; `runs` (of src, optional) lets a blend skip its clear parts.
void SoftBlit(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, SDL_Color mod,
              bool blend, const AlphaRuns* runs = nullptr);

// Where a blit of `from` (a part of `src`) placed at (x, y) lands, once the part is cut to
// the picture; before any clip.
SDL_Rect PlacedArea(const SDL_Surface* src, const SDL_Rect& from, int x, int y);

// Blends `colour` over `rect` of dst (clipped to dst's clip rectangle) with exactly the
// pixels SDL's blended fill gives, which dimmed layers and bars are drawn with.
void SoftFill(SDL_Surface* dst, const SDL_Rect& rect, SDL_Color colour);
// The pixels SDL's software renderer fills for a rectangle of fractions: corner and size
// cut to whole pixels, at least one pixel each way.
SDL_Rect FillArea(const SDL_FRect& rect);

}  // namespace engine::render
