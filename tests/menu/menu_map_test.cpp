// World selection, world maps and their pins, progress bars, the sandbox lock and the way
// back from a level.
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "game/menu/ScrollWorld.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

// current is the first level not yet done. With all twelve done it is 13, past the last pin, so no
// pin is expected to be yellow.
struct PinCase {
  const char* what;
  std::vector<int> done;  // finished levels of world 0 (12 levels)
  int current;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside MenuTest.
class MenuPins : public MenuTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(MenuPins, ShowReachedCurrentAndLockedLevels) {
  const PinCase& c = GetParam();
  OpenMenu([&](game::BootScene& b) {
    // The levels are marked one at a time so that a case can leave gaps. With 1 to 4 and 6 done
    // the current level is 5, and 6 is expected to be locked although it is done: the first gap
    // decides.
    for (int level : c.done) Done(b, 0, {level});
  });
  Tap("world0");
  ASSERT_TRUE(Shown("scrollRect0"));
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE("pin " + std::to_string(i));
    std::string name = std::to_string(i);
    auto* button = Pin(name)->GetComponent<engine::Button>();
    std::vector<std::string> notes = Notes(i);
    // The pin's own text stays hidden; the number a player reads is a separate object in
    // canvasNumbers.
    EXPECT_FALSE(Pin(name)->GetComponentInChildren<engine::Text>(true)->gameObject()->activeSelf());
    if (i > c.current) {
      EXPECT_FALSE(button->interactable());
      EXPECT_EQ(PinPicture(name), "game/pinezka_locked");
      EXPECT_TRUE(notes.empty());
      // Locked pins carry no note, so the checks below, which read notes[0], must be skipped for
      // them.
      continue;
    }
    EXPECT_TRUE(button->interactable());
    ASSERT_FALSE(notes.empty());
    // Any of the three papers will do; the test does not fix which one a level gets.
    EXPECT_TRUE(notes[0] == "game/paper00" || notes[0] == "game/paper01" || notes[0] == "game/paper02")
        << notes[0];
    if (i == c.current) {
      EXPECT_EQ(PinPicture(name), "game/pinezka_yellow");
      ASSERT_EQ(notes.size(), 2u) << "a yellow note over a blue one";
      EXPECT_EQ(notes[1], "game/paper_yellow");
    } else {
      EXPECT_EQ(PinPicture(name), "game/pinezka_blue");
      EXPECT_EQ(notes.size(), 1u);
    }
  }
}

// The index serves as the test name because the descriptions contain spaces, which GoogleTest does
// not allow in names.
INSTANTIATE_TEST_SUITE_P(Progress, MenuPins,
                         ::testing::Values(PinCase{"none done", {}, 1},
                                           PinCase{"1 to 4 and 6 done", {1, 2, 3, 4, 6}, 5},
                                           PinCase{"all done", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(MenuTest, NotesCarryTheLevelNumberBelowThePin) {
  OpenMenu([](game::BootScene& b) { Done(b, 0, {1}); });
  Tap("world0");
  engine::GameObject* page = eng->FindActive("canvasPage");
  // Level 2 is the current level once level 1 is done, so it has both a pin that can be tapped and
  // a note.
  engine::GameObject* number = eng->FindActive("canvasNumbers")->Find("pageText2");
  ASSERT_NE(number, nullptr);
  auto* text = number->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "2");
  EXPECT_EQ(text->fontSize, 26);
  EXPECT_EQ(text->font, "font/AsapBold");
  engine::Vec3 pin = Pin("2")->transform().Position();
  // Both offsets are measured from the pin in world units: the note lies 0.42 below it and the
  // number 0.72, which puts the number 0.30 under the middle of the note.
  EXPECT_NEAR(page->Find("page2")->transform().Position().y, pin.y - 0.42f, 1e-4);
  EXPECT_NEAR(number->transform().Position().y, pin.y - 0.72f, 1e-4);
  EXPECT_NEAR(number->transform().Position().x, pin.x, 1e-4);
}

TEST_F(MenuTest, AMapBuiltAgainReplacesItsNotes) {
  OpenMenu([](game::BootScene& b) { Done(b, 0, {1, 2}); });
  Tap("world0");
  Tap("btnBack");
  Tap("world0");
  // Levels 1 and 2 are done and 3 is current, which makes three notes and one yellow one on top.
  // Had the second visit kept the old ones, there would be eight.
  EXPECT_EQ(eng->FindActive("canvasPage")->childCount(), 3 + 1) << "a picture per note";
  // World 0 has twelve levels, so thirteen numbers are expected, however often the map is opened.
  EXPECT_EQ(eng->FindActive("canvasNumbers")->childCount(), boot().DBGetLevelCount(0) + 1)
      << "a number per pin, the current level's note and its yellow one each with their own";
}

TEST_F(MenuTest, EveryLevelHasItsPinOnTheRoadInOrder) {
  OpenMenu();
  for (int w = 0; w < boot().WorldCount(); ++w) {
    if (w > 0) Tap("btnBack");
    Tap("world" + std::to_string(w));
    int count = boot().DBGetLevelCount(w);
    // Higher than any pin, so the first one passes the comparison and each later one is held
    // against its predecessor.
    float lastY = 1e9f;
    for (int i = 1; i <= count; ++i) {
      engine::GameObject* pin = Pin(std::to_string(i));
      ASSERT_NE(pin, nullptr) << "world " << w << " pin " << i;
      EXPECT_EQ(pin->parent()->name, "rect");
      // The local position is measured inside the map's content, so scrolling does not change it.
      float y = pin->transform().localPosition.y;
      EXPECT_LT(y, lastY) << "pins run down the map";
      lastY = y;
    }
    // No pin may be left over after the last level, as there would be no level behind it.
    EXPECT_EQ(Pin(std::to_string(count + 1)), nullptr);
  }
}

TEST_F(MenuTest, TappingAReachedPinPlaysThatLevelAndALockedOneNothing) {
  OpenMenu([](game::BootScene& b) { Done(b, 0, {1}); });
  Tap("world0");
  TapOnMap("3");  // locked
  // A few frames pass so that a load started by mistake would have time to begin.
  Frames(10);
  EXPECT_EQ(game::GameManager::Instance(), nullptr);
  TapOnMap("2");
  for (int i = 0; i < 60 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  // The level scene learns what to play from these two fields of the boot object, so the tap must
  // have set both.
  EXPECT_EQ(boot().currentLevel, 2);
  EXPECT_EQ(boot().world, 0);
}

TEST_F(MenuTest, BarsAndCountsFollowProgressAndAnEmptyWorldShowsTheMinimum) {
  OpenMenu([](game::BootScene& b) {
    Done(b, 0, {1, 2, 3});
    // Emptying the table before the menu opens leaves world 1 with no levels, where the share done
    // would be 0 out of 0.
    b.dbManager.Execute("DELETE FROM LevelSimply");
  });
  game::MenuManager& m = menu();
  // Dividing by barScale gives the width back in unscaled units, so the expected numbers hold for
  // any scale.
  auto width = [&](int k) { return m.worldBar[k]->size.x / m.barScale; };
  // The full bar is 3.36 wide, so 3 of 12 levels give 0.84.
  EXPECT_NEAR(width(0), 3.f / 12 * 3.36f, 1e-4);
  EXPECT_EQ(m.worldStats[0]->text, "3/12");
  // The minimum width equals the bar's height of 0.28, so a bar without progress still has a shape
  // to draw.
  EXPECT_NEAR(width(1), 0.28f, 1e-5);
  EXPECT_NEAR(m.worldBar[1]->size.y / m.barScale, 0.28f, 1e-5);
  EXPECT_EQ(m.worldStats[1]->text, "0/0");
  EXPECT_NEAR(width(2), 0.28f, 1e-5) << "no level done: the minimum";
  EXPECT_EQ(m.worldStats[2]->text, "0/4");
  Tap("world1");
  EXPECT_EQ(eng->FindActive("canvasPage")->childCount(), 0) << "an empty world builds no notes";
}

TEST_F(MenuTest, SandboxOpensAtTenDoneLevelsInOneWorld) {
  // Exactly ten, the lowest count that opens the sandbox; the next test stops one short of it.
  OpenMenu([](game::BootScene& b) { DoneUpTo(b, 0, 10); });
  EXPECT_FLOAT_EQ(menu().canvasSandbox->opacity(), 1);
  EXPECT_FALSE(Shown("unlockSandbox"));
  Tap("btnSandbox");
  // The tap does not switch scenes within a frame, so up to 240 frames are allowed for the load.
  for (int i = 0; i < 240 && eng->scenes.ActiveBuildIndex() != game::kSceneSandbox; ++i) Frames(1);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneSandbox);
}

TEST_F(MenuTest, SandboxStaysLockedAtNineDoneLevelsInEveryWorld) {
  OpenMenu([](game::BootScene& b) {
    // Together these are 17 finished levels, well over ten, but no single world reaches ten. A
    // lock that added the worlds up would open here.
    DoneUpTo(b, 0, 9);
    DoneUpTo(b, 1, 4);
    DoneUpTo(b, 2, 4);
  });
  EXPECT_FLOAT_EQ(menu().canvasSandbox->opacity(), 0.6f);
  EXPECT_TRUE(Shown("unlockSandbox"));
  Tap("btnSandbox");
  Frames(5);
  // The loader canvas would appear if the tap had started a load.
  EXPECT_FALSE(Shown("loaderCanvas"));
}

TEST_F(MenuTest, ComingBackFromALevelReopensItsMapWhereItWasLeft) {
  // Three levels done make pins 1 to 4 reachable, the range searched below.
  OpenMenu([](game::BootScene& b) { DoneUpTo(b, 1, 3); });
  Tap("world1");
  menu().scrollRect[1]->SetVerticalNormalizedPosition(0.35f);
  Frames(1);
  std::string inView;  // a reached pin in the window at this position
  for (int i = 1; i <= 4 && inView.empty(); ++i) {
    float y = ScreenOf(Pin(std::to_string(i))).y;
    // The margins keep the chosen pin away from the bars at the top and bottom, where a tap could
    // land on something else.
    if (y > 200 && y < 1200) inView = std::to_string(i);
  }
  ASSERT_FALSE(inView.empty());
  Tap(inView);
  for (int i = 0; i < 60 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  // The position is saved on leaving for the level, because the map objects go away with the menu
  // scene. Position 1 is the top, where a map starts.
  EXPECT_FLOAT_EQ(boot().GetScrollViewPosition(1), 0.35f);
  EXPECT_FLOAT_EQ(boot().GetScrollViewPosition(0), 1) << "maps not shown keep their position";
  Frames(5);
  eng->scenes.LoadScene(game::kSceneMenu);  // the level's menu button
  for (int i = 0; i < 60 && !game::MenuManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::MenuManager::Instance(), nullptr);
  Frames(1);
  // The world kept by the boot object makes the new menu open that map rather than the world
  // selection.
  EXPECT_TRUE(menu().scrollRect[1]->gameObject()->activeSelf());
  EXPECT_FALSE(menu().scrollRect[0]->gameObject()->activeSelf());
  EXPECT_NEAR(menu().scrollRect[1]->verticalNormalizedPosition(), 0.35f, 1e-3);
  EXPECT_TRUE(Shown("btnBack"));
  EXPECT_FALSE(Shown("btnSettings"));
  EXPECT_FALSE(Shown("canvasMenu"));
  EXPECT_FALSE(Shown("canvasRewarded")) << "no reward check when coming back";
}

// Each press undoes just one layer, and quitting is the last of them. The quit request is checked
// after every step, so a press that did two things at once would be caught.
TEST_F(MenuTest, BackKeyClosesSettingsThenLeavesTheMapThenQuits) {
  OpenMenu();
  Tap("btnSettings");
  Frames(10);
  ASSERT_TRUE(Shown("canvasSettings"));
  Back();
  EXPECT_FALSE(menu().canvasSettings->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(menu().canvasSettings->opacity(), 0);
  EXPECT_FALSE(eng->application.QuitRequested());

  Tap("world2");
  Back();
  // -1 stands for no world open, which is the state in which the next back key quits.
  EXPECT_EQ(boot().world, -1);
  EXPECT_TRUE(Shown("canvasMenu"));
  EXPECT_TRUE(Shown("btnSettings"));
  EXPECT_FALSE(Shown("btnBack"));
  EXPECT_FALSE(Shown("scrollRect2"));
  EXPECT_FALSE(eng->application.QuitRequested());

  Back();
  EXPECT_TRUE(eng->application.QuitRequested());
}

TEST_F(MenuTest, BackButtonReturnsToTheWorldSelection) {
  OpenMenu();
  Tap("world0");
  EXPECT_EQ(boot().world, 0);
  EXPECT_FALSE(Shown("btnSettings"));
  Tap("btnBack");
  EXPECT_EQ(boot().world, -1);
  EXPECT_TRUE(Shown("canvasMenu"));
  EXPECT_FALSE(Shown("scrollRect0"));
}

TEST_F(MenuTest, CountUpRisesOneCoinPerFrameToTheNewBalance) {
  OpenMenu();
  game::MenuManager& m = menu();
  game::CoinCounter& c = *m.coinCounter;
  // The shown and the target balance are set by hand, so the count can be followed frame by frame
  // without a reward.
  c.coins = 100;
  c.newCoins = 103;
  m.ShowAnimation();
  Frames(1);
  EXPECT_EQ(m.textCoins->text, "101");
  Frames(2);
  // Three frames after the start the display has gone from 100 over 101 and 102 to 103. The
  // animation flag goes down only in the frame after that.
  EXPECT_EQ(m.textCoins->text, "103");
  Frames(1);
  EXPECT_FALSE(c.playCoinsAnim);
  // Not above the shown balance: ends at once, the text unchanged.
  c.coins = 200;
  c.newCoins = 150;
  m.ShowAnimation();
  Frames(1);
  // The counter takes the lower target at once instead of counting down, and since no step is
  // drawn, the text keeps the 103 from before.
  EXPECT_EQ(c.coins, 150);
  EXPECT_EQ(m.textCoins->text, "103");
  EXPECT_FALSE(c.playCoinsAnim);
}

TEST_F(MenuTest, WatchingAnAdFromTheMenuGrantsFiftyCoins) {
  OpenMenu();
  boot().RequestRewarded(false);  // as a level played before would have
  Seconds(1.5f);
  Tap("btnWatchAd");
  EXPECT_TRUE(Shown("loaderCanvas"));
  Seconds(2.6f);
  EXPECT_FALSE(Shown("loaderCanvas"));
  ASSERT_TRUE(Shown("adOverlay")) << "no ad shown";
  // The reward callback is called directly, so the test need not play the ad to its end.
  menu().OnRewardedEarned();
  EXPECT_EQ(StoredCoins(), 150);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// Ten done levels put the current pin far down the road, where a map opened at the top could leave
// it out of view.
TEST_F(MenuTest, AWorldOpensItsMapAtTheCurrentLevel) {
  OpenMenu([](game::BootScene& b) { DoneUpTo(b, 0, 10); });
  Tap("world0");
  engine::Vec2 at = ScreenOf(Pin("11"));
  EXPECT_NEAR(at.y, eng->screenHeight() / 2.f, 160) << "the current pin is in the middle of the screen";
  // A plain tap with no scrolling first, so it works only if the pin really is on screen.
  Tap("11");
  for (int i = 0; i < 60 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_EQ(boot().currentLevel, 11);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(MenuTest, TheMapPulseGrowsElasticallyAndShrinksWithoutEnd) {
  OpenMenu();
  Tap("world0");
  auto* map = eng->FindActive("scrollRect0")->GetComponent<game::ScrollWorld>();
  engine::GameObject* pin = Pin("1");
  // Each half of the pulse takes 0.5 s, growing to 1.2 and shrinking back to 1.0. The scale is
  // read at 0.5, 1.0 and 1.5 s, where each half ends; the last reading shows that the cycle
  // repeats.
  map->Expand(pin, 0.5f, 1.2f, 1.0f);
  Seconds(0.5f);
  EXPECT_NEAR(pin->transform().localScale.x, 1.2f, 1e-3);
  Seconds(0.5f);
  EXPECT_NEAR(pin->transform().localScale.x, 1.0f, 1e-3);
  Seconds(0.5f);
  EXPECT_NEAR(pin->transform().localScale.x, 1.2f, 1e-3) << "and again";
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The shipped content: every level of every world is reachable from its map.
TEST_F(MenuTest, EveryShippedLevelHasAPinOnItsWorldsMap) {
  // The shipped database replaces the fixture's before the menu opens, since it has to be in place
  // when the game first reads it.
  fs::copy_file(TA_BUILD_DIR "/content/" + std::string(game::kShippedDatabasePath),
                root / "content" / game::kShippedDatabasePath, fs::copy_options::overwrite_existing);
  OpenMenu([](game::BootScene& b) {
    // With every level done there is no current one, so each pin is open and has exactly one note,
    // with no yellow one.
    for (int w = 0; w < b.WorldCount(); ++w) DoneUpTo(b, w, b.DBGetLevelCount(w));
  });
  for (int w = 0; w < boot().WorldCount(); ++w) {
    if (w > 0) Tap("btnBack");
    Tap("world" + std::to_string(w));
    int count = boot().DBGetLevelCount(w);
    EXPECT_GE(count, 30);
    for (int i = 1; i <= count; ++i) {
      engine::GameObject* pin = Pin(std::to_string(i));
      ASSERT_NE(pin, nullptr) << "world " << w << " level " << i;
      EXPECT_TRUE(pin->GetComponent<engine::Button>()->interactable());
      EXPECT_EQ(Notes(i).size(), 1u);
    }
    // Each map has two safes, numbered three apart: world 0 has safe1 and safe4, world 2 has safe3
    // and safe6. The step of three matches the number of worlds.
    EXPECT_NE(Pin("safe" + std::to_string(w + 1)), nullptr);
    EXPECT_NE(Pin("safe" + std::to_string(w + 4)), nullptr);
  }
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(MenuTest, AFlungMapKeepsScrollingAfterTheFingerLifts) {
  OpenMenu();
  Tap("world0");
  Frames(10);  // the map has faded in: a faint map takes no drag
  engine::ScrollView& map = *menu().scrollRect[0];
  ASSERT_NEAR(map.verticalNormalizedPosition(), 1, 1e-3) << "a fresh map opens at the top";
  eng->input.PointerDown({360, 1000});
  Frames(1);
  // The finger moves up 60 pixels a frame from 1000 to 700, which pulls the map down the road. One
  // move per frame gives the scroll view a speed to carry on with.
  for (int y = 940; y >= 700; y -= 60) {
    eng->input.PointerMove({360, static_cast<float>(y)});
    Frames(1);
  }
  // Lifted where the last move ended and without a pause, so the speed is not lost before the
  // release.
  eng->input.PointerUp({360, 700});
  Frames(1);
  // Read one frame after the release, so whatever movement is found later comes from coasting and
  // not from the finger.
  float released = map.verticalNormalizedPosition();
  EXPECT_LT(released, 1);
  Frames(20);
  EXPECT_LT(map.verticalNormalizedPosition(), released - 0.01f) << "it coasts on";
  EXPECT_EQ(game::GameManager::Instance(), nullptr) << "a drag over a pin opens no level";
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(MenuTest, TheSettingsLanguageSwitchChangesTheMenuAtOnce) {
  OpenMenu();
  Tap("btnSettings");
  // Looks the text up anew on each call, so it returns what the card shows now and not a value
  // kept from before the switch.
  auto nameOf = [this](const char* card) {
    return eng->FindActive(std::string(card) + "/name")->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(nameOf("world0"), "Kitchen");
  Tap("btnLangPL");
  EXPECT_EQ(nameOf("world0"), "Kuchnia") << "no frame needed beyond the tap";
  EXPECT_EQ(boot().DBGetLanguage(), "pl");
  EXPECT_TRUE(menu().languageMarks[1].mark->gameObject()->activeInHierarchy());
  Tap("btnLangEN");
  // Another card is read on the way back, so the switch is seen to reach more than one of them.
  EXPECT_EQ(nameOf("world1"), "Nature Diary");
  EXPECT_EQ(boot().DBGetLanguage(), "en");
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The path names the parent canvas, so the button of the world selection is meant even if another
// object shares its name.
bool WatchAdUsable(engine::Engine& e) {
  return e.FindActive("canvasMenu/btnWatchAd")->GetComponent<engine::Button>()->IsInteractable();
}

TEST_F(MenuTest, TheWatchAdOfferIsOnlyUsableWhenAnAdCanBeShown) {
  OpenMenu();
  Seconds(1.5f);  // the menu asked for an ad on its first visit; it has loaded by now
  EXPECT_TRUE(WatchAdUsable(*eng));
}

TEST_F(MenuTest, TheWatchAdOfferStaysOffWithoutConsent) {
  // Set before the menu opens, so the refusal already holds at the first start.
  declineConsent = true;
  OpenMenu();
  // The same wait as in the test with consent, so a button that is off cannot be explained by an
  // ad still loading.
  Seconds(1.5f);
  EXPECT_FALSE(WatchAdUsable(*eng)) << "the privacy dialog promises no ad offers";
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// A pin tap starts the level's load; a back key in the very next frame cannot take its world away.
TEST_F(MenuTest, APinTapFollowedAtOnceByBackStillOpensThatLevelOfThatWorld) {
  OpenMenu();
  Tap("world0");
  const int coins = StoredCoins();
  TapOnMap("1");
  // Without a load under way this key would close the map and set the world to -1. Here the level
  // is already starting and still needs that world.
  Back();
  for (int i = 0; i < 120 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  // Both values are read from the level that opened: the world must be the one tapped, not the -1
  // of a closed map.
  EXPECT_EQ(game::GameManager::Instance()->WORLD, 0);
  EXPECT_EQ(game::GameManager::Instance()->level, 1);
  EXPECT_EQ(StoredCoins(), coins);
  for (const std::string& line : errors) EXPECT_EQ(line.find("Database"), std::string::npos) << line;
}

// Should the level scene ever open without a world or level, it refuses and goes back to the menu.
TEST_F(MenuTest, TheLevelSceneWithoutAWorldOrLevelGoesBackToTheMenu) {
  struct Case {
    int world, level;
  };
  // The cases are no world at all, a level below the first, a level past the last, and a world
  // past the last, as the three worlds are numbered 0 to 2.
  for (const Case c : {Case{-1, 1}, Case{0, 0}, Case{0, 99}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.world) + ":" + std::to_string(c.level));
    // On the first pass no menu is running yet; later passes restart so that nothing carries over
    // from the previous case.
    if (game::MenuManager::Instance()) Restart();
    errors.clear();
    OpenMenu();
    const int coins = StoredCoins();
    boot().world = c.world;
    boot().currentLevel = c.level;
    eng->scenes.LoadScene(game::kSceneLevel);
    // The first loop waits until the level scene has really become active. Without it the second
    // would end at once, because the menu is still the active scene right after LoadScene.
    for (int i = 0; i < 120 && eng->scenes.ActiveBuildIndex() != game::kSceneLevel; ++i) Frames(1);
    for (int i = 0; i < 120 && eng->scenes.ActiveBuildIndex() != game::kSceneMenu; ++i) Frames(1);
    EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
    // One more second gives anything the refused level might have set off time to show in the
    // coins or the log.
    Seconds(1);
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(StoredCoins(), coins) << "no out-of-mana refill, nothing at all";
    int refusals = 0;
    for (const std::string& line : errors) {
      // The comparison adds 1 for each line that has the message, so the total tells a single
      // refusal from a repeated one.
      refusals += line.find("the level scene was opened without a world and level") != std::string::npos;
      EXPECT_EQ(line.find("Database"), std::string::npos) << line;
    }
    EXPECT_EQ(refusals, 1) << "one line";
  }
}

}  // namespace
}  // namespace game_test
