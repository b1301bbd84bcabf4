/*
 * Prepares a slope for each key once, at construction, then finds the segment around a time and
 * blends its two keys. Evaluate relies on the keys being sorted and on one tangent per key.
 */
#include "engine/tween/KeyCurve.h"

#include <algorithm>

namespace engine {

KeyCurve::KeyCurve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
  // Stable, so keys sharing a time keep their given order and form a jump from the first to the
  // last of them.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  size_t n = keys_.size();
  tangents_.assign(n, 0);
  if (n < 2) return;
  tangents_[0] = Slope(0, 1);
  tangents_[n - 1] = Slope(n - 2, n - 1);
  for (size_t i = 1; i + 1 < n; ++i) {
    float before = Slope(i - 1, i), after = Slope(i, i + 1);
    // Level at peaks and plateaus, otherwise the slope across both neighbours.
    tangents_[i] = before * after <= 0 ? 0 : Slope(i - 1, i + 1);
  }
}

float KeyCurve::Slope(size_t from, size_t to) const {
  float dt = keys_[to].time - keys_[from].time;
  // Keys at the same time count as level, which avoids dividing by zero.
  return dt > 0 ? (keys_[to].value - keys_[from].value) / dt : 0;
}

float KeyCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto next =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  // The last key at or before `t`. The two early returns above guarantee that a key follows it.
  size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
  const Key& a = keys_[i];
  const Key& b = keys_[i + 1];
  float h = b.time - a.time;
  float s = (t - a.time) / h;  // h > 0: t lies strictly after a and before b
  if (interpolation_ == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite segment.
  float s2 = s * s, s3 = s2 * s;
  // `s` covers the segment in 0..1, so the slopes, given per unit of time, are scaled by its
  // length `h`.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * h * tangents_[i] +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * h * tangents_[i + 1];
}

}  // namespace engine
