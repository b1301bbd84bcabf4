#pragma once
// Menu tests: the real game booted into the menu on the fixture database (world 0 has 12
// levels, worlds 1 and 2 have 4), with today's date fixed.
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/menu/DailyReward.h"
#include "game/menu/MenuManager.h"
#include "tests/support/GameFixture.h"

namespace game_test {

class MenuTest : public GameTest {
 protected:
  static inline const engine::LocalDate kToday{2026, 3, 10};

  void SetUp() override {
    GameTest::SetUp();
    eng->clock.SetToday(kToday);
  }

  // Boots into the menu. `prepare` runs on the opened database first; by default the day's
  // reward is already taken, so world taps open maps without the reward panel.
  void OpenMenu(const std::function<void(game::BootScene&)>& prepare = {}, bool rewardTaken = true) {
    game::InstallGame(*eng, config);
    ASSERT_NE(game::BootScene::Instance(), nullptr);
    if (rewardTaken) TakeTodaysReward(boot());
    if (prepare) prepare(boot());
    for (int i = 0; i < 300 && !game::MenuManager::Instance(); ++i) {
      eng->Step();
      AgreeToConsent();
    }
    ASSERT_NE(game::MenuManager::Instance(), nullptr) << "the menu scene did not load";
    eng->Step();  // the scene's first frame: Start of every component
  }

  static void TakeTodaysReward(game::BootScene& b) {
    b.DBSetRewardDays(1);
    b.DBSetRewardDate(engine::FormatDate(kToday, game::kRewardDateFormat));
  }

  // Marks levels of `world` done (the run state's world is left as it was).
  static void Done(game::BootScene& b, int world, std::initializer_list<int> levels) {
    int was = b.world;
    b.world = world;
    for (int level : levels) b.DBSetLevelDone(level, 0);
    b.world = was;
  }
  static void DoneUpTo(game::BootScene& b, int world, int last) {
    for (int level = 1; level <= last; ++level) Done(b, world, {level});
  }

  game::MenuManager& menu() { return *game::MenuManager::Instance(); }

  // The active map's pin of level `i` (or of a safe, "safe1").
  engine::GameObject* Pin(const std::string& name) {
    engine::GameObject* rect = eng->FindActive("rect");
    return rect ? rect->Find(name) : nullptr;
  }
  std::string PinPicture(const std::string& name) {
    return Pin(name)->GetComponent<engine::Button>()->image()->sprite;
  }
  // Pictures of the notes laid under pin `i`, in the order they were made.
  std::vector<std::string> Notes(int i) {
    std::vector<std::string> out;
    for (engine::GameObject* note : eng->FindActive("canvasPage")->children())
      if (note->name == "page" + std::to_string(i))
        out.push_back(note->GetComponent<engine::Image>()->sprite);
    return out;
  }
  // Scrolls the shown map to a pin, then taps it.
  void TapOnMap(const std::string& name) {
    engine::GameObject* pin = Pin(name);
    ASSERT_NE(pin, nullptr) << name;
    menu().scrollRect[boot().world]->ScrollToChild(pin);
    Tap(name);
  }
  bool Shown(const std::string& name) { return eng->FindActive(name) != nullptr; }

  void Back() {
    eng->input.BackKey();
    Frames(1);
  }
};

}  // namespace game_test
