#pragma once
// Game time of one engine: advanced by the frame loop, never by the wall clock.

namespace engine {

struct Time {
  double time = 0;             // seconds since the engine started
  float deltaTime = 1.f / 60;  // duration of the current frame
  long long frameCount = 0;    // frames stepped so far
  int targetFrameRate = 60;    // what a windowed run paces itself to
  float timeScale = 1;         // not used by the game; kept at 1
};

}  // namespace engine
