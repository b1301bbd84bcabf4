#pragma once
// Which levels teach the gesture, what the hand points at, and which texts it says.
#include <array>
#include <optional>
#include <string>

namespace game {

struct TutorialLevel {
  int world, level;
  std::array<std::string, 3> items;  // labels to drag, in order ("" when unused)
  std::array<float, 3> handX, handY;
  int greeting;  // index into the tutorial texts
};

// The tutorial of a level, if it has one.
std::optional<TutorialLevel> FindTutorial(int world, int level);
// String ids of the eight tutorial texts (content/strings), in the order the tutorial
// indexes them (`greeting` above is one of these indices).
inline constexpr std::array<const char*, 8> kTutorialTexts{
    "tutorialNextSecond", "tutorialPerfect", "tutorialNextThird", "tutorialLast",
    "tutorialHello",      "tutorialDouble",  "tutorialTriple",    "tutorialDrag"};
// True when crafting `result` on `level` ends the tutorial (in any world).
bool EndsTutorial(int level, const std::string& result);

}  // namespace game
