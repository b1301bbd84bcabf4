/*
 * Turns an Ease value into a curve function and back and forth into its script name. Evaluate
 * clamps the progress, splits the value into family and direction, and calls the entry found in
 * one table; EaseName and ParseEase use the same table, so its order must follow the enums. Back
 * and Elastic curves leave the 0..1 range on the way, so callers must accept values outside it.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // the classic 10% overshoot
// The in-out form squeezes each swing into half the time and half the height, so it gets a larger
// constant of its own.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPiF / 3;          // period 0.3
constexpr float kElasticInOut = 2 * kPiF / 4.5f;  // period 0.45 over the whole curve

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
// Power families share one shape: in t^n, out 1-(1-t)^n, in-out joined halves.
template <int N>
float InPow(float t) {
  return Pow(t, N);
}
template <int N>
float OutPow(float t) {
  return 1 - Pow(1 - t, N);
}
template <int N>
float InOutPow(float t) {
  // The factor 2^(N-1) makes both halves meet at 0.5. For N = 2, t = 0.25 gives 2 * 0.0625 = 0.125
  // and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? Pow(2, N - 1) * Pow(t, N) : 1 - Pow(-2 * t + 2, N) / 2;
}

float Linear(float t) { return t; }

float InSine(float t) { return 1 - std::cos(t * kPiF / 2); }
float OutSine(float t) { return std::sin(t * kPiF / 2); }
float InOutSine(float t) { return -(std::cos(kPiF * t) - 1) / 2; }

// The exponential never reaches zero: at t = 0 it would still give 2^-10, about 0.001, hence the
// exact case.
float InExpo(float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }
float OutExpo(float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }
float InOutExpo(float t) {
  if (t == 0 || t == 1) return t;
  return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
// `u` runs from -1 to 0, which mirrors InBack. At t = 0.5 the result is 1 - 0.338 + 0.425, about
// 1.088, already past the target.
float OutBack(float t) {
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  constexpr float c = kBackInOut;
  if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
  float u = 2 * t - 2;
  return (u * u * ((c + 1) * u + c) + 2) / 2;
}

float InElastic(float t) {
  if (t == 0 || t == 1) return t;
  // A sine whose amplitude grows from 2^-10 to 1. At t = 1 its angle is -pi/2, so the curve
  // arrives at 1; at t = 0 a small remainder is left, which the line above removes.
  return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}
float OutElastic(float t) {
  if (t == 0 || t == 1) return t;
  return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
}
float InOutElastic(float t) {
  if (t == 0 || t == 1) return t;
  float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : (std::exp2(-20 * t + 10) * s) / 2 + 1;
}

// Four parabolas of equal steepness, each touching 1 where it meets the next. As n = d * d, the
// first reaches 1 at t = 1 / 2.75. The second is centred on 1.5 / d with its low point at 0.75,
// and half a unit to either side adds 0.25, giving 1 again.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
// The first half is InBounce at double speed and half height, the second OutBounce raised by 0.5.
float InOutBounce(float t) {
  return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

// `name` is both what EaseName appends to the direction and what ParseEase compares with, so
// changing it changes the script names.
struct Family {
  const char* name;
  float (*curve[3])(float);  // In, Out, InOut
};

// The one table: indexed by EaseFamily, then EaseDirection.
constexpr Family kFamilies[kEaseFamilyCount] = {
    {"Linear", {Linear, Linear, Linear}},           {"Sine", {InSine, OutSine, InOutSine}},
    {"Quad", {InPow<2>, OutPow<2>, InOutPow<2>}},   {"Cubic", {InPow<3>, OutPow<3>, InOutPow<3>}},
    {"Quart", {InPow<4>, OutPow<4>, InOutPow<4>}},  {"Quint", {InPow<5>, OutPow<5>, InOutPow<5>}},
    {"Expo", {InExpo, OutExpo, InOutExpo}},         {"Circ", {InCirc, OutCirc, InOutCirc}},
    {"Back", {InBack, OutBack, InOutBack}},         {"Elastic", {InElastic, OutElastic, InOutElastic}},
    {"Bounce", {InBounce, OutBounce, InOutBounce}},
};
// Indexed by EaseDirection, like the `curve` array.
constexpr const char* kDirections[3] = {"in", "out", "inOut"};

// The casts matter because std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also ends here and yields 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  int family = static_cast<int>(FamilyOf(ease));
  // An Ease cast from an arbitrary byte can name a family past the table; it is treated as linear.
  if (family >= kEaseFamilyCount) return t;
  return kFamilies[family].curve[static_cast<int>(DirectionOf(ease))](t);
}

std::string EaseName(Ease ease) {
  int family = static_cast<int>(FamilyOf(ease));
  // Values 1 and 2 also divide down to family 0, so they read as linear too.
  if (family == 0 || family >= kEaseFamilyCount) return "linear";
  return std::string(kDirections[static_cast<int>(DirectionOf(ease))]) + kFamilies[family].name;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (SameText(name, "linear")) return Ease::Linear;
  // "inOut" first: "in" is its prefix.
  for (int d : {2, 0, 1}) {
    // "inOutBack" loses "inOut" and leaves "Back", family 8, so the result is 8 * 3 + 2 = 26,
    // InOutBack.
    std::string_view prefix = kDirections[d];
    if (name.size() <= prefix.size() || !SameText(name.substr(0, prefix.size()), prefix)) continue;
    std::string_view rest = name.substr(prefix.size());
    // Starts at 1 since linear takes no direction: "inLinear" is unknown.
    for (int f = 1; f < kEaseFamilyCount; ++f)
      if (SameText(rest, kFamilies[f].name))
        return MakeEase(static_cast<EaseFamily>(f), static_cast<EaseDirection>(d));
  }
  return std::nullopt;
}

}  // namespace engine
