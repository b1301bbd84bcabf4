#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// How long the frames of a windowed run take to compute and draw, for the browser test to read
// off the page: the moment the first frame was drawn and a summary of the recent frames' cost.
class FrameTimes {
 public:
  explicit FrameTimes(std::size_t kept = 600) : kept_(kept == 0 ? 1 : kept) {}

  // One frame's work in milliseconds; `at` is the clock when it ended.
  void Add(double workMs, double at);

  std::size_t Count() const { return count_; }
  // {"frames":N,"firstFrameAt":T,"meanMs":..,"p95Ms":..,"maxMs":..} over the kept frames.
  std::string SummaryJson() const;

 private:
  std::size_t kept_;
  std::vector<double> recent_;  // a ring of the last `kept_` frames
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  double firstFrameAt_ = 0;
};

}  // namespace app
