#pragma once
// Easing curves: a family (how the motion is shaped) times a direction (where the shaping
// happens), the classic Robert Penner set. Every curve maps 0 -> 0 and 1 -> 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class EaseFamily : uint8_t {
  Linear,
  Sine,
  Quad,
  Cubic,
  Quart,
  Quint,
  Expo,
  Circ,
  Back,
  Elastic,
  Bounce
};
enum class EaseDirection : uint8_t { In, Out, InOut };

// One value per family x direction: value = family * 3 + direction (linear has one).
enum class Ease : uint8_t {
  Linear = 0,
  InSine = 3,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,  // overshoot 1.70158
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr int kEaseFamilyCount = 11;

constexpr Ease MakeEase(EaseFamily family, EaseDirection direction) {
  return family == EaseFamily::Linear
             ? Ease::Linear
             : static_cast<Ease>(static_cast<int>(family) * 3 + static_cast<int>(direction));
}
constexpr EaseFamily FamilyOf(Ease e) { return static_cast<EaseFamily>(static_cast<int>(e) / 3); }
constexpr EaseDirection DirectionOf(Ease e) { return static_cast<EaseDirection>(static_cast<int>(e) % 3); }

// The eased progress at `t` (clamped to 0..1); exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// Script names: "linear", "inSine", "outBack", "inOutBounce", ...
std::string EaseName(Ease ease);
// Reads a script name (case does not matter); nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
