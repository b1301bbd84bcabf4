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
    return {"Świetnie!\nTeraz przeciągnij drugi przedmiot!",
            "Super!",
            "Ekstra!\nTeraz przeciągnij trzeci przedmiot!",
            "Spróbuj stworzyć ostatni przedmiot!",
            "Cześć!\nZaraz pokażę Ci, jak tworzyć przedmioty!",
            "Teraz pokażę Ci, jak połączyć dwa takie same przedmioty!",
            "Teraz pokażę Ci, jak połączyć trzy przedmioty!",
            "Przeciągnij przedmiot na środek"};
  return {"Excellent!\nNow drag the second item!",
          "Perfect!",
          "Excellent!\nNow drag the third item!",
          "Try to make the last item!",
          "Hi!\nI will show you how to craft!",
          "Now I will show you how to combine two of the same item!",
          "Now I will show you how to combine three items!",
          "Drag the item to the centre"};
}

bool EndsTutorial(int level, const std::string& result) {
  return (level == 1 && (result == "steam" || result == "chocolatebox")) ||
         (level == 2 && (result == "marriage" || result == "notebook")) || (level == 3 && result == "cinema");
}

}  // namespace game
