/*
 * Holds the tutorial rows and answers lookups on them. EndsTutorial goes through FindTutorial,
 * which scans the one table that TutorialLevels builds on its first call and keeps.
 */
#include "game/level/TutorialTable.h"

namespace game {

const std::vector<TutorialLevel>& TutorialLevels() {
  static const std::vector<TutorialLevel> levels{
      {0, 1, {"chocolate", "box", ""}, {4, 2, 0}, 8, "chocolatebox", {-100, 240, 0}, {-210, -210, 0}, 4},
      {1, 1, {"water", "fire", ""}, {4, 2, 0}, 8, "steam", {-100, 240, 0}, {-210, -210, 0}, 4},
      {1, 2, {"page", "page", ""}, {0, 0, 0}, 5, "notebook", {340, 340, 0}, {40, 40, 0}, 5},
      {2, 1, {"water", "fire", ""}, {4, 2, 0}, 8, "steam", {-100, 240, 0}, {-210, -210, 0}, 4},
      {2, 2, {"ring", "ring", ""}, {0, 0, 0}, 5, "marriage", {340, 340, 0}, {40, 40, 0}, 5},
      {2, 3, {"popcorn", "ticket", "movie"}, {5, 4, 0}, 7, "cinema", {-191, -191, 310}, {172, -108, 168}, 6},
  };
  return levels;
}

// Returns a copy of the matching row, or nullopt for a level without a tutorial.
std::optional<TutorialLevel> FindTutorial(int world, int level) {
  for (const TutorialLevel& t : TutorialLevels())
    if (t.world == world && t.level == level) return t;
  return std::nullopt;
}

bool EndsTutorial(int world, int level, const std::string& result) {
  std::optional<TutorialLevel> t = FindTutorial(world, level);
  // False for every result where the level has no row; on world 1, level 1 only "steam" matches.
  return t && t->result == result;
}

}  // namespace game
