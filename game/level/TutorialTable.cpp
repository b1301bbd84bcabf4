#include "game/level/TutorialTable.h"

namespace game {
namespace {

const TutorialLevel kTutorials[] = {
    {0, 1, {"chocolate", "box", ""}, {-100, 240, 0}, {-210, -210, 0}, 4},
    {1, 1, {"water", "fire", ""}, {-100, 240, 0}, {-210, -210, 0}, 4},
    {1, 2, {"page", "page", ""}, {340, 340, 0}, {40, 40, 0}, 5},
    {2, 1, {"water", "fire", ""}, {-100, 240, 0}, {-210, -210, 0}, 4},
    {2, 2, {"ring", "ring", ""}, {340, 340, 0}, {40, 40, 0}, 5},
    {2, 3, {"popcorn", "ticket", "movie"}, {-191, -191, 310}, {172, -108, 168}, 6},
};

}  // namespace

std::optional<TutorialLevel> FindTutorial(int world, int level) {
  for (const TutorialLevel& t : kTutorials)
    if (t.world == world && t.level == level) return t;
  return std::nullopt;
}

std::array<std::string, 8> TutorialTexts(const std::string& lang) {
  if (lang == "pl")
    return {"Świetnie!\nTeraz przeciągnij drugi element!",
            "Super!",
            "Ekstra!\nTeraz przeciągnij trzeci element!",
            "Spróbuj stworzyć ostatni element!",
            "Cześć!\nZaraz pokażę Ci, jak tworzyć elementy!",
            "Teraz pokażę Ci, jak stworzyć podwójne łączenie!",
            "Teraz pokażę Ci, jak stworzyć potrójne łączenie!",
            "Przeciągnij element do środka"};
  return {"Excellent!\nNow drag the second element!",
          "Perfect!",
          "Excellent!\nNow drag the third element!",
          "Try to make the last element!",
          "Hi!\nI will show you how to craft!",
          "Now I will show you how to make a double connection!",
          "Now I will show you how to make a triple connection!",
          "Drag the icon to the centre"};
}

bool EndsTutorial(int level, const std::string& result) {
  return (level == 1 && (result == "steam" || result == "chocolatebox")) ||
         (level == 2 && (result == "marriage" || result == "notebook")) || (level == 3 && result == "cinema");
}

}  // namespace game
