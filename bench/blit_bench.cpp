// The yardsticks a drawn frame is measured against: one full-screen 720x1280 blended pass of a
// picture whose every pixel is partly transparent, and one full-screen copy. A drawn frame's
// time divided by BM_FullScreenBlend tells how many screens' worth of blending it costs,
// whatever machine both run on.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/render/AlphaRuns.h"
#include "engine/render/SoftBlit.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Screenful(uint32_t (*pixel)(int x, int y)) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kWidth; ++x) row[x] = pixel(x, y);
  }
  return s;
}

// Alpha 1..254 everywhere, so no pixel can be skipped or copied.
uint32_t Translucent(int x, int y) {
  uint32_t a = 1 + (x * 7 + y * 3) % 254;
  return a << 24 | (x & 255) << 16 | (y & 255) << 8 | ((x + y) & 255);
}
uint32_t Opaque(int x, int y) { return 0xff000000u | (y & 255) << 16 | (x & 255) << 8 | 0x40; }

void Run(benchmark::State& state, bool blend) {
  SurfacePtr picture = Screenful(blend ? Translucent : Opaque), frame = Screenful(Opaque);
  engine::render::AlphaRuns runs(picture.get());
  const SDL_Rect whole{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    engine::render::SoftBlit(picture.get(), whole, frame.get(), 0, 0, {255, 255, 255, 255}, blend, &runs);
    benchmark::DoNotOptimize(frame->pixels);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

void BM_FullScreenBlend(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_FullScreenBlend)->Unit(benchmark::kMicrosecond);

void BM_FullScreenCopy(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
