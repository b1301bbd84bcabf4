// The settings' progress rows, played through the engine: a save, a load that shows what the
// file holds and asks first, and files refused in the player's words with nothing changed.
#include <fstream>

#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

class SettingsProgressTest : public CollectionTest {
 protected:
  game_test::fs::path ProgressFile() { return root / "data" / "tinker-anvil-progress.txt"; }
  // Taps `name` and lets the panel it opens fade in.
  void TapAndSettle(const std::string& name) {
    Tap(name);
    Seconds(0.2f);
  }
  std::string Progress() {
    return std::to_string(boot().DBGetCoins()) + " " + boot().DBGetLanguage() + " " +
           std::to_string(boot().DBGetLevelDoneCount(0));
  }
};

TEST_F(SettingsProgressTest, ASavedFileLoadsBackAfterShowingWhatItHolds) {
  OpenScene(kSettingsScene, [](game::BootScene& b) {
    b.DBSetLanguage("pl");
    b.DBSetCopyCoins(340);
    b.SetWorld(0);
    b.DBSetLevelDone(1, 3);
  });
  TapAndSettle("btnSaveProgress");
  ASSERT_TRUE(Shown("progressNotice"));
  EXPECT_NE(TextOf("progressNoticeText").find(ProgressFile().string()), std::string::npos)
      << TextOf("progressNoticeText");
  ASSERT_TRUE(game_test::fs::exists(ProgressFile()));
  TapAndSettle("btnProgressNoticeOk");
  EXPECT_FALSE(Shown("progressNotice"));

  // Played on: the language, coins and level change; a cancelled load keeps all of it.
  Tap("btnLangEN");
  boot().DBSetCoins(25);
  boot().DBSetLevelDone(2, 1);
  const std::string played = Progress();
  EXPECT_EQ(played, "365 en 2");
  TapAndSettle("btnLoadProgress");
  ASSERT_TRUE(Shown("progressConfirm"));
  EXPECT_NE(TextOf("progressConfirmText").find("Levels done: 1\nCoins: 340"), std::string::npos)
      << TextOf("progressConfirmText");
  TapAndSettle("btnProgressCancel");
  EXPECT_FALSE(Shown("progressConfirm"));
  EXPECT_EQ(Progress(), played);

  TapAndSettle("btnLoadProgress");
  EXPECT_EQ(Progress(), played) << "nothing is loaded before the answer";
  TapAndSettle("btnProgressLoad");
  EXPECT_EQ(Progress(), "340 pl 1");
  EXPECT_EQ(eng->localization.SelectedIndex(), 1) << "the loaded language shows at once";
  ASSERT_TRUE(Shown("progressNotice"));
  EXPECT_EQ(TextOf("progressNoticeText"), "Postęp został wczytany.");
  // The back key answers the notice as its OK does.
  eng->input.BackKey();
  eng->Step();
  for (int i = 0; i < 120 && eng->scenes.ActiveBuildIndex() != game::kSceneMenu; ++i) eng->Step();
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu) << "the menu reopens on the loaded progress";
}

TEST_F(SettingsProgressTest, AFileThatCannotBeLoadedIsToldAndChangesNothing) {
  OpenScene(kSettingsScene, [](game::BootScene& b) { b.DBSetLanguage("en"); });
  const std::string before = Progress();
  struct Case {
    const char* name;
    const char* bytes;  // null: no file at all
    const char* told;
  };
  const Case cases[] = {
      {"no file", nullptr, "No progress file was found at:"},
      {"another program's file", "coins=99999\n", "This is not a Tinker Anvil progress file.\nNothing was changed."},
      {"a newer format", "TinkerAnvilProgress\t7\nwhatever\n",
       "This file comes from a newer version of Tinker Anvil. Update the game to load it.\nNothing was changed."},
      {"cut short", "TinkerAnvilProgress\t1\ncontent\t11\ntable\tSettings\t1\tId",
       "This file is incomplete: it was cut short.\nNothing was changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_test::fs::remove(ProgressFile());
    if (c.bytes) std::ofstream(ProgressFile(), std::ios::binary) << c.bytes;
    TapAndSettle("btnLoadProgress");
    EXPECT_FALSE(Shown("progressConfirm"));
    ASSERT_TRUE(Shown("progressNotice"));
    EXPECT_EQ(TextOf("progressNoticeText").rfind(c.told, 0), 0u) << TextOf("progressNoticeText");
    TapAndSettle("btnProgressNoticeOk");
    EXPECT_EQ(Progress(), before);
    EXPECT_EQ(eng->scenes.ActiveBuildIndex(), kSettingsScene);
  }
}

}  // namespace
}  // namespace collection_test
