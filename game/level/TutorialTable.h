#pragma once
// Which levels teach the gesture, what the hand points at, and which texts it says. The
// content validator checks the shipped levels against the same table, so a level the hand
// would point beside cannot ship.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct TutorialLevel {
  int world, level;
  std::array<std::string, 3> items;  // labels to drag, in order ("" when unused)
  std::array<int, 3> slots;          // each dragged item's slot (table order, from 0)
  int itemCount;                     // the ring the hand is placed for
  std::string result;                // what the drag crafts, which ends the tutorial
  std::array<float, 3> handX, handY;
  int greeting;  // index into the tutorial texts
};

const std::vector<TutorialLevel>& TutorialLevels();
// The tutorial of a level, if it has one.
std::optional<TutorialLevel> FindTutorial(int world, int level);
// String ids of the eight tutorial texts (content/strings), in the order the tutorial
// indexes them (`greeting` above is one of these indices).
inline constexpr std::array<const char*, 8> kTutorialTexts{
    "tutorialNextSecond", "tutorialPerfect", "tutorialNextThird", "tutorialLast",
    "tutorialHello",      "tutorialDouble",  "tutorialTriple",    "tutorialDrag"};
// True when crafting `result` on that level ends its tutorial.
bool EndsTutorial(int world, int level, const std::string& result);

}  // namespace game
