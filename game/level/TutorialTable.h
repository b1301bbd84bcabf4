#pragma once
// Which levels teach the gesture, what the hand points at, and the tutorial texts.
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
// The eight tutorial texts in the given language ("pl" or anything else for English).
std::array<std::string, 8> TutorialTexts(const std::string& lang);
// True when crafting `result` on `level` ends the tutorial (in any world).
bool EndsTutorial(int level, const std::string& result);

}  // namespace game
