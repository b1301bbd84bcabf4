#pragma once
// What every drawing benchmark stands on: SDL, an engine on the built content and, when it
// draws, the 720x1280 offscreen software renderer with its painter.
#include <cstdint>
#include <memory>

#include "bench/BenchContent.h"
#include "engine/Engine.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Screen.h"

namespace bench {

struct Stage {
  explicit Stage(bool render, uint64_t seed = 1) : sdl(false) {
    engine::EngineOptions options;
    options.contentDir = ContentDir();
    options.seed = seed;
    engine = std::make_unique<engine::Engine>(options);
    if (render) {
      screen = engine::render::OffscreenScreen::Create(720, 1280);
      painter = std::make_unique<engine::render::SdlPainter>(screen->renderer(), engine->resources);
    }
  }
  ~Stage() {
    painter.reset();  // it holds the engine's resources
    screen.reset();
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // One frame drawn and settled, as the game's loop draws it.
  void Draw() {
    painter->textures().BeginFrame();
    screen->BeginFrame();
    engine->Render(*painter);
    screen->EndFrame();
  }

  engine::render::SdlContext sdl;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::render::OffscreenScreen> screen;
  std::unique_ptr<engine::render::SdlPainter> painter;
};

}  // namespace bench
