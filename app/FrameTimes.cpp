/*
 * Keeps the cost of recent frames in a fixed-size ring and reports their mean, 95th percentile and
 * maximum as JSON, while the frame count covers the whole run.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace app {

void FrameTimes::Add(double workMs, double at) {
  if (count_ == 0) firstFrameAt_ = at;
  ++count_;
  if (recent_.size() < kept_) {
    recent_.push_back(workMs);
  } else {
    // Once the ring is full, next_ marks the oldest entry.
    recent_[next_] = workMs;
    next_ = (next_ + 1) % kept_;
  }
}

std::string FrameTimes::SummaryJson() const {
  double mean = 0, p95 = 0, max = 0;
  if (!recent_.empty()) {
    std::vector<double> sorted = recent_;
    std::sort(sorted.begin(), sorted.end());
    mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    // Nearest rank, counted from zero: 30 kept frames give ceil(28.5) - 1 = 28, the second
    // largest.
    auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
    p95 = sorted[std::min(rank, sorted.size() - 1)];
    max = sorted.back();
  }
  std::ostringstream out;
  out << "{\"frames\":" << count_ << ",\"firstFrameAt\":" << firstFrameAt_ << ",\"meanMs\":" << mean
      << ",\"p95Ms\":" << p95 << ",\"maxMs\":" << max << "}";
  return out.str();
}

}  // namespace app
