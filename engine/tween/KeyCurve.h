#pragma once
// A hand-drawn easing curve: keys of (time, value) joined straight or smoothly. Used as a
// tween's ease where no standard curve fits, e.g. a shake 0 -> 1 -> -1 -> 0.
#include <cstddef>
#include <vector>

namespace engine {

class KeyCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };
  enum class Interpolation { Linear, Smooth };

  KeyCurve() = default;
  // Keys are sorted by time. Smooth curves pass through every key without overshooting a
  // peak: a key higher or lower than both neighbours is crossed level.
  explicit KeyCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth);

  // The curve's value at `t`; before the first key the first value, after the last the last.
  // A curve without keys is the straight line value = t.
  float Evaluate(float t) const;

  const std::vector<Key>& keys() const { return keys_; }
  Interpolation interpolation() const { return interpolation_; }

 private:
  float Slope(std::size_t from, std::size_t to) const;
  std::vector<Key> keys_;
  std::vector<float> tangents_;  // dvalue/dtime at each key (smooth curves)
  Interpolation interpolation_ = Interpolation::Smooth;
};

}  // namespace engine
