#include "engine/render/AlphaRuns.h"

#include <SDL.h>

namespace engine::render {
namespace {

// Short clear or solid stretches are blended with their neighbours: a run costs more to
// switch to than a few pixels cost to blend.
constexpr int kShortest = 16;

AlphaRuns::Kind KindOf(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  return a == 0 ? AlphaRuns::Kind::Clear : a == 255 ? AlphaRuns::Kind::Solid : AlphaRuns::Kind::Mixed;
}

void Append(std::vector<AlphaRuns::Run>& row, AlphaRuns::Run run) {
  if (!row.empty() && row.back().kind == run.kind)
    row.back().end = run.end;
  else
    row.push_back(run);
}

}  // namespace

AlphaRuns::AlphaRuns(const SDL_Surface* surface) {
  rowStart_.reserve(surface->h + 1);
  rowStart_.push_back(0);
  std::vector<Run> exact, merged;
  for (int y = 0; y < surface->h; ++y) {
    const auto* pixels =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    exact.clear();
    for (int x = 0; x < surface->w; ++x) Append(exact, {x, x + 1, KindOf(pixels[x])});
    if (exact.size() != 1 || exact[0].kind != Kind::Solid) allSolid_ = false;
    merged.clear();
    for (Run r : exact) {
      if (r.kind != Kind::Mixed && r.end - r.begin < kShortest) r.kind = Kind::Mixed;
      Append(merged, r);
    }
    runs_.insert(runs_.end(), merged.begin(), merged.end());
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
  }
}

}  // namespace engine::render
