// A fourth world is its level source and one row of the world table: content built from
// tests/fixtures/four_worlds validates, compiles its tables, and the game offers the world,
// maps it and plays its level through the menu, as a player would.
#include "game/level/GameManager.h"
#include "tests/menu/MenuFixture.h"
#include "tools/content/Validator.h"

namespace game_test {
namespace {

// The whole menu and level run on the four-world content, because the fixture directory is set in
// the constructor, before a test can open the menu.
class FourWorlds : public MenuTest {
 protected:
  FourWorlds() { fixtureDir = TA_SOURCE_DIR "/tests/fixtures/four_worlds"; }

  // Rows are read as game::Level and only IsDone is returned, so a query on another column has to
  // alias it to that name. A query without rows gives "none", which cannot be mistaken for 0.
  std::string Stored(const std::string& sql) {
    auto rows = boot().dbManager.Query<game::Level>(sql);
    return rows.empty() ? "none" : std::to_string(rows.front().IsDone);
  }
  // Looks at the parents too, so a canvas inside a hidden object counts as hidden; a null
  // component counts as not active.
  bool Active(engine::Behaviour* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(FourWorlds, TheContentValidatesAndShipsTheFourthWorldsTablesAndRow) {
  std::string problems;
  // The problems are joined into one string so that a failure prints them all, not just their
  // number.
  for (const content::Problem& problem : content::ValidateDir(fixtureDir, {})) problems += problem.ToString() + "\n";
  EXPECT_EQ(problems, "");
  OpenMenu();
  ASSERT_EQ(boot().WorldCount(), 4);
  const game::World& fourth = boot().Worlds()[3];
  EXPECT_EQ(fourth.levelTable, "LevelWorkshop");
  EXPECT_EQ(fourth.safes, std::vector<int>{7});
  EXPECT_EQ(boot().DBGetLevelCount(3), 1);
  EXPECT_GE(boot().DBGetCode(7), 1000) << "the fourth world's safe gets its code at the start";
  // Position 0 means the line must begin with these words; a line without them gives npos and
  // fails as well.
  for (const std::string& error : errors)
    EXPECT_EQ(error.find("missing picture"), 0u) << "only the art is left out of the fixture: " << error;
}

TEST_F(FourWorlds, ItsLevelIsPlayedFromItsMapAndEndsTheGame) {
  OpenMenu();
  ASSERT_TRUE(Shown("world3"));
  EXPECT_EQ(menu().worldStats[3]->text, "0/1");
  EXPECT_EQ(menu().worldStats.size(), 5u) << "the sandbox's progress comes after the four worlds'";

  Tap("world3");
  ASSERT_TRUE(Shown("scrollRect3"));
  EXPECT_EQ(PinPicture("1"), "game/pinezka_yellow");
  EXPECT_EQ(PinPicture("safe7"), "safe/pinezka_grey") << "its safe waits for level 1";
  TapOnMap("1");
  // The scene loads over several frames, so the test steps until the manager exists, but at most
  // 120 times so that a failed load ends in the assertion below.
  for (int i = 0; i < 120 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr) << "the level scene did not load";
  Frames(1);
  EXPECT_EQ(gm().WORLD, 3);
  EXPECT_EQ(gm().MAX_LEVEL, 1);

  Seconds(1);
  // These two items finish the world's only level, and as it is also the last one, the game's end
  // follows.
  DropOnAnvil("ice");
  DropOnAnvil("air");
  Seconds(3);
  EXPECT_EQ(Stored("select IsDone from LevelWorkshop where Id = 1"), "1");
  // IsStart is read under the name IsDone, the field Stored returns.
  EXPECT_EQ(Stored("select IsStart as IsDone from StartIconsWorkshop where Label = 'snow'"), "1");
  EXPECT_TRUE(Active(gm().canvasFinal.get())) << "the world table gives this world the game's end";
  EXPECT_FALSE(Active(gm().canvasFinalSimply.get()));

  Tap("btnFinalMenu");
  for (int i = 0; i < 120 && !game::MenuManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::MenuManager::Instance(), nullptr);
  Frames(1);
  EXPECT_EQ(menu().worldStats[3]->text, "1/1");
  Tap("world3");
  // With level 1 done its pin turns from yellow to blue, and the safe that waited for it goes from
  // grey to green.
  EXPECT_EQ(PinPicture("1"), "game/pinezka_blue");
  EXPECT_EQ(PinPicture("safe7"), "safe/pinezka_green");
}

}  // namespace
}  // namespace game_test
