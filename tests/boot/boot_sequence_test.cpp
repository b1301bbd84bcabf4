/*
 * Follows the game from installation to the menu and checks what the start does with the player's
 * data: making or refreshing the working copy, choosing the language, drawing safe codes, and
 * stopping at the error panel when the data cannot be used. A test that needs an existing save
 * calls OlderSave before StartGame, because the start decides what to do from the file it finds.
 * Frames stand for time throughout, 60 to the second, and Restart separates one run from the next
 * on the same data folder.
 */
#include <sqlite3.h>

#include <fstream>

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/boot/LoaderBar.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Boot : public GameTest {
 protected:
  void StartGame(const std::string& systemLanguage = "en") {
    eng->application.systemLanguage = systemLanguage;
    game::InstallGame(*eng, config);
  }
  // Frames until the menu has replaced the boot scene (or a limit).
  int FramesUntilMenu() {
    // Counts from 1, so the result is the number of steps taken, the one that brought the menu
    // included. After 400 frames, more than 6 s, it gives up with -1.
    for (int frame = 1; frame <= 400; ++frame) {
      eng->Step();
      if (eng->scenes.ActiveBuildIndex() == game::kSceneMenu) return frame;
    }
    return -1;
  }
  // The game data an older release left: the fixture, then `sql` played on it.
  void OlderSave(const std::string& sql) {
    // Writes straight to the working path, so the next start finds a save there instead of making
    // a fresh copy. The connection is closed before the game opens the file.
    const fs::path working = game::WorkingDatabasePath(config);
    CompileFixture(working);
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(working.c_str(), &old), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(old, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(old);
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    // Safe ids start at 1 and the vector at 0: the code of safe 6 is codes[5].
    for (int id = 1; id <= 6; ++id) codes.push_back(boot().DBGetCode(id));
    return codes;
  }
};

TEST_F(Boot, FreshDataFolderGetsAWorkingCopyAndTheMenuFollowsAfterOneAndAHalfSeconds) {
  ASSERT_FALSE(fs::exists(game::WorkingDatabasePath(config)));
  StartGame();
  EXPECT_TRUE(fs::exists(game::WorkingDatabasePath(config)));
  EXPECT_EQ(boot().currentLevel, -1);
  EXPECT_EQ(boot().world, -1);
  for (int w = 0; w < boot().WorldCount(); ++w) EXPECT_EQ(boot().GetScrollViewPosition(w), 1) << "map " << w;
  EXPECT_EQ(FramesUntilMenu(), 90);
  EXPECT_NE(game::BootScene::Instance(), nullptr) << "the application object outlives its scene";
}

TEST_F(Boot, LanguageDefaultsFromTheSystemAndSelectsTheLocale) {
  struct Case {
    std::string system, stored, expected;
    int locale;
  };
  // A stored "-" means no choice yet, so the system language decides, whatever its case or region:
  // "PL_pl" gives "pl". A language without texts, such as "de", falls back to English, and a
  // stored choice wins over the system's.
  const Case cases[] = {{"pl", "-", "pl", 1}, {"PL_pl", "-", "pl", 1}, {"de", "-", "en", 0}, {"pl", "en", "en", 0}};
  for (const Case& c : cases) {
    // A new fixture for each case, so that no language stored by the previous one is left behind.
    TearDown();
    SetUp();
    OlderSave("UPDATE Settings SET Lang = '" + c.stored + "' WHERE Id = 1;");
    StartGame(c.system);
    eng->Step();
    EXPECT_EQ(boot().DBGetLanguage(), c.expected) << c.system << "/" << c.stored;
    EXPECT_EQ(eng->localization.SelectedIndex(), c.locale) << c.system << "/" << c.stored;
  }
}

// Every text the first frame draws is already in the player's language: a first run on a
// Polish phone, and a player who chose Polish on an English one.
TEST_F(Boot, TheFirstFrameIsDrawnInThePlayersLanguage) {
  struct Case {
    std::string system, stored;
    const char *tagline, *consentTitle;
  };
  const Case cases[] = {{"pl", "en", "Forge something new", "Your privacy"},
                        {"en", "pl", "Wykuj coś nowego", "Twoja prywatność"},
                        {"pl", "", "Wykuj coś nowego", "Twoja prywatność"}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The case with nothing stored skips this and starts from the shipped database, as a first run
    // does.
    if (!c.stored.empty()) OlderSave("UPDATE Settings SET Lang = '" + c.stored + "' WHERE Id = 1;");
    StartGame(c.system);
    eng->Step();
    const std::string what = c.system + " phone, stored " + (c.stored.empty() ? "nothing" : c.stored);
    auto text = [this](const char* name) {
      engine::GameObject* o = eng->FindActive(name);
      return o ? o->GetComponent<engine::Text>()->text : std::string("(not shown)");
    };
    EXPECT_EQ(text("tagline"), c.tagline) << what;
    EXPECT_EQ(text("consentCard/ribbon/title"), c.consentTitle) << what;
    // Nothing else shown is left in another language either.
    const int shown = eng->localization.SelectedIndex();
    // Walks the object tree from each root and stops at inactive objects, whose children are not
    // drawn either. Texts with arguments are left out because the filled-in result differs from
    // the table's entry. It is a std::function so that it can call itself.
    std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* o) {
      if (!o->activeSelf()) return;
      auto* localized = o->GetComponent<engine::LocalizedText>();
      if (localized && localized->args.empty() && eng->localization.Has(localized->key)) {
        EXPECT_EQ(o->GetComponent<engine::Text>()->text, eng->localization.GetIn(localized->key, shown))
            << what << ": " << o->Path();
      }
      for (engine::GameObject* child : o->children()) visit(child);
    };
    for (engine::GameObject* root : eng->roots()) visit(root);
  }
  // The error screen's texts too, had the data not opened.
  eng->FindAnywhere("errorPanel")->SetActive(true);
  // The game from the last case is still running here, so the expected message is in Polish.
  EXPECT_EQ(eng->FindActive("message")->GetComponent<engine::Text>()->text,
            "Podczas otwierania danych gry pamięć zgłosiła błąd. Uruchom grę ponownie za jakiś czas.");
}

TEST_F(Boot, WithoutItsTextsTheGameRunsOnAndShowsTheKeys) {
  fs::remove_all(fs::path(config.contentDir) / "strings");
  StartGame();
  EXPECT_EQ(FramesUntilMenu(), 90);
  ASSERT_NE(eng->FindActive("world0/name"), nullptr);
  EXPECT_EQ(eng->FindActive("world0/name")->GetComponent<engine::Text>()->text, "world0");
  // Counts the errors that mention the string table: one line for the whole table, not one for
  // each text that is missing.
  const auto about = std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("string table") != std::string::npos;
  });
  EXPECT_EQ(about, 1) << "one clear line";
}

TEST_F(Boot, SafeCodesAreDrawnOnceAndKeptAcrossARestart) {
  StartGame();
  // Right after installation the codes are still 0; they are drawn in the frames that follow,
  // hence the half second before they are read again.
  EXPECT_EQ(Codes(), std::vector<int>(6, 0));
  eng->StepSeconds(0.5f);
  std::vector<int> first = Codes();
  for (int code : first) {
    EXPECT_GE(code, 1000);
    EXPECT_LE(code, 9998);
  }
  Restart();
  StartGame();
  eng->StepSeconds(0.5f);
  EXPECT_EQ(Codes(), first);
}

TEST_F(Boot, MusicFollowsTheStoredSoundSetting) {
  StartGame();
  eng->StepSeconds(0.5f);
  EXPECT_TRUE(eng->audio.IsMusicPlaying());
  // Stored before the restart, so the second run has to learn it from the database.
  boot().DBSetSound(0);
  Restart();
  StartGame();
  eng->StepSeconds(1);
  EXPECT_FALSE(eng->audio.IsMusicPlaying());
}

TEST_F(Boot, LoaderBarGrowsToFullWidthInHalfASecond) {
  StartGame();
  auto* bar = eng->FindAnywhere("loaderBar")->GetComponent<game::LoaderBar>();
  EXPECT_EQ(bar->Size(), game::LoaderBar::kStartSize);
  eng->StepFrames(15);
  // After 15 frames, a quarter of a second, the bar must be well away from both ends: wider than
  // 1.28 and narrower than 2.36, on its way from 0.28 to 3.36.
  EXPECT_GT(bar->Size().x, 0.28f + 1);
  EXPECT_LT(bar->Size().x, 3.36f - 1);
  // 15 + 16 = 31 frames, one more than the half second the growth takes.
  eng->StepFrames(16);
  EXPECT_EQ(bar->Size(), game::LoaderBar::kFullSize);
}

TEST_F(Boot, ASecondBootSceneRemovesItself) {
  StartGame();
  game::BootScene* first = game::BootScene::Instance();
  eng->StepSeconds(2);
  // The first BootScene has outlived its own scene by now, so loading that scene again brings a
  // second one, which has to give way.
  eng->scenes.LoadScene(game::kSceneBoot);
  eng->Step();
  eng->Step();
  EXPECT_EQ(game::BootScene::Instance(), first);
  long boots = std::count_if(eng->roots().begin(), eng->roots().end(), [](engine::GameObject* r) {
    return r->GetComponent<game::BootScene>() != nullptr;
  });
  EXPECT_EQ(boots, 1);
}

TEST_F(Boot, AnOlderWorkingCopyIsRefreshedAtStartAndKeepsItsSafes) {
  // The game data an older release left: content version 4, progress, safes with codes
  // (odd ones opened), the last one never given a code.
  OlderSave(
      "UPDATE Settings SET Version = 4, Coins = 150, Lang = 'pl';"
      "UPDATE LevelSimply SET IsDone = 1 WHERE Id <= 2;"
      "UPDATE Safe SET Code = 1000 + Id, Done = Id % 2;"
      "UPDATE Safe SET Code = 0 WHERE Id = 6;");

  StartGame();
  // The refresh brings the content version from 4 to 11, while the checks after it show that the
  // player's own values were carried over.
  EXPECT_EQ(boot().DBGetVersion(), 11);
  EXPECT_EQ(boot().DBGetCoins(), 150);
  EXPECT_EQ(boot().DBGetLanguage(), "pl");
  EXPECT_EQ(boot().DBGetLevelDoneCount(1), 2);
  // Id % 2 marked safes 1, 3 and 5 as opened, which makes three.
  EXPECT_EQ(boot().DBGetSafeCount(), 3) << "opened safes stay opened";
  eng->StepSeconds(0.5f);
  const std::vector<int> codes = Codes();
  ASSERT_EQ(codes.size(), 6u);
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(codes[id - 1], 1000 + id) << "kept, not drawn again";
  EXPECT_GE(codes[5], 1000) << "only the safe without a code gets one";
  EXPECT_LE(codes[5], 9998);
  // The half second above used 30 of the 90 frames before the menu, so 60 remain.
  EXPECT_EQ(FramesUntilMenu(), 60) << "the menu still follows 1.5 s after the start";
  for (const std::string& line : errors) EXPECT_EQ(line.find("Database"), std::string::npos) << line;
}

// An older release's save lacks tables of today's layout; until a refresh has brought it up
// to date the game cannot play on it. A refresh that fails says so and keeps the save as it is.
TEST_F(Boot, AnOlderSaveWhoseRefreshFailsIsKeptAndTheNextStartRefreshesIt) {
  OlderSave(
      "UPDATE Settings SET Version = 2, Coins = 500; UPDATE Level SET IsDone = 1;"
      "DROP TABLE LevelEasy; DROP TABLE LevelSimply; DROP TABLE Collection;");
  // Something in the way of the fresh copy: it cannot be written.
  const fs::path blocker = game::WorkingDatabasePath(config) + ".new";
  // A folder with something in it stands where the fresh copy's file would go, so that file can
  // neither be created nor simply replace it.
  fs::create_directories(blocker / "in-the-way");

  StartGame();
  EXPECT_EQ(FramesUntilMenu(), -1) << "no menu on a save it cannot read";
  EXPECT_NE(eng->FindActive("errorPanel"), nullptr);
  EXPECT_EQ(eng->application.ExitStatus(), 1);
  EXPECT_EQ(game::BootScene::Instance()->dbManager.DamagedAsidePath(), "") << "an older save is no damaged one";

  eng->FindAnywhere("errorPanel")->SetActive(false);
  Restart();
  // With the way clear, the same save is refreshed on this start. Its 500 coins and finished
  // levels show that the failed attempt lost nothing.
  fs::remove_all(blocker);
  errors.clear();
  StartGame();
  EXPECT_GT(FramesUntilMenu(), 0);
  EXPECT_EQ(boot().DBGetCoins(), 500);
  // Every row of Level was marked done in the old save, so the done count has to equal the level
  // count.
  EXPECT_EQ(boot().DBGetLevelDoneCount(2), boot().DBGetLevelCount(2));
  EXPECT_EQ(boot().DBGetVersion(), 11);
}

TEST_F(Boot, UnreadableShippedDatabaseShowsAMessageInsteadOfTheMenu) {
  // There is no working copy yet, so the start depends on this file and has no earlier save to go
  // on with.
  std::ofstream(fs::path(config.contentDir) / game::kShippedDatabasePath, std::ios::trunc)
      << "not a database";
  StartGame();
  EXPECT_EQ(FramesUntilMenu(), -1);
  engine::GameObject* panel = eng->FindActive("errorPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace game_test
