#pragma once
// Drawing an unscaled ARGB8888 picture (straight alpha) straight onto an ARGB8888 surface,
// bypassing the SDL software renderer: its colour/alpha-modulated blend is a generic
// per-pixel loop several times slower than this one, and its plain blend does not skip
// the fully transparent or fully opaque parts that large overlays are mostly made of.
#include <SDL.h>

#include "engine/render/AlphaRuns.h"

namespace engine::render {

// Draws `from` (a part of `src`) with its top-left corner at (x, y) of `dst`, clipped to
// dst's clip rectangle. With `blend` off the pixels are copied (after the colour `mod`),
// otherwise blended over dst after modulating them by `mod` (colour and alpha).
// Both surfaces must be ARGB8888; `runs` (of src, optional) lets a blend skip its clear parts.
void SoftBlit(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, SDL_Color mod,
              bool blend, const AlphaRuns* runs = nullptr);

}  // namespace engine::render
