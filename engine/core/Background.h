#pragma once
// Work that runs beside the frame loop. A browser build without threads runs it at once
// instead; callers already hand its results to the next frame, so only the timing differs.
#include <thread>
#include <utility>

namespace engine {

// Starts `work` on a thread (or, without threads, runs it now and returns no thread).
template <class Work>
std::thread StartBackground(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  std::forward<Work>(work)();
  return {};
#else
  return std::thread(std::forward<Work>(work));
#endif
}

}  // namespace engine
