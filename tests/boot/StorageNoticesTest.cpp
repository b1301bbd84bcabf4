// What the player is told when the game data cannot be used as it is: the cannot-save panel
// over any scene, the in-use message, the damaged-file notice and the error screen, in the
// chosen language, never advising a reinstall (which would delete what was kept aside).
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StorageFaultVfs.h"

namespace game_test {
namespace {

using test_support::StorageFaultVfs;

// Puts the game's database into a bad state, by a second connection, a fault VFS or a spoiled
// file, and then reads what the screen says.
class StorageNotices : public GameTest {
 protected:
  void TearDown() override {
    if (other) sqlite3_close(other);
    GameTest::TearDown();
    StorageFaultVfs::Reset();
  }
  // The system language is set before the game is installed, because the first messages may appear
  // during the start itself.
  void StartGame(const std::string& systemLanguage = "en") {
    eng->application.systemLanguage = systemLanguage;
    game::InstallGame(*eng, config);
  }
  fs::path Working() const { return game::WorkingDatabasePath(config); }
  // A working copy made by an earlier run of the game, which then ended.
  void EarlierRun(const std::string& systemLanguage = "en") {
    StartGame(systemLanguage);
    // Sixty steps are one second of game time. AgreeToConsent is tried after each of them, so it
    // does not matter in which frame the form begins to take taps.
    for (int i = 0; i < 60; ++i) {  // the consent form takes a tap once it has faded in
      eng->Step();
      AgreeToConsent();
    }
    eng->StepSeconds(0.5f);
    Restart();
  }
  // Runs the given SQL on a second connection, which stays open in `other`. The SQL has to end
  // inside an open transaction: that is what holds the lock until ReleaseLock rolls it back.
  void LockBy(const char* begin) {
    ASSERT_EQ(sqlite3_open(Working().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, begin, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void ReleaseLock() {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Back to null, so TearDown does not close the same connection again.
    other = nullptr;
  }
  // Reads the first column of the first row through a connection of its own, so it sees what was
  // committed to the file and not what the game still holds in a queue. A failed open, a bad
  // statement or an empty result gives -1.
  int StoredOnDisk(const std::string& sql) {
    sqlite3* db = nullptr;
    int value = -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(Working().c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      value = sqlite3_column_int(stmt, 0);
    // Both calls are also reached after a failure: finalizing a null statement does nothing, and a
    // handle from a failed open still has to be closed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
  }
  // A missing object gives a marker with its name, so a comparison fails with a readable message
  // instead of following a null pointer.
  std::string TextOf(const std::string& name) {
    engine::GameObject* o = eng->FindAnywhere(name);
    return o ? o->GetComponent<engine::Text>()->text : "<no " + name + ">";
  }
  bool Shown(const std::string& name) { return eng->FindActive(name) != nullptr; }
  // Selects the wanted locale just long enough to read the text, then restores the previous one,
  // so asking for the expected words leaves the game's language as it was.
  std::string Say(const std::string& key, int locale) {
    const int was = eng->localization.SelectedIndex();
    eng->localization.SelectLocale(locale);
    std::string text = eng->localization.Get(key);
    eng->localization.SelectLocale(was);
    return text;
  }
  // One frame, timed: the longest so far is kept (a stalled main thread shows here).
  void TimedStep() {
    // Measures real time, not game time: a step that waits on a database lock takes longer here
    // though it still counts as one frame.
    const auto start = std::chrono::steady_clock::now();
    eng->Step();
    longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
    RecordProperty("longestFrameMicroseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(longestFrame).count()));
  }

  sqlite3* other = nullptr;
  std::chrono::steady_clock::duration longestFrame{};
};

// Generous against a loaded test machine; a statement waiting on the lock took 2 s.
constexpr auto kFrameBound = std::chrono::milliseconds(500);

TEST_F(StorageNotices, AWriteProtectedWorkingCopyShowsTheCannotSavePanelInTheDevicesLanguage) {
  // The earlier run comes before the fault is installed, as a working copy has to exist before it
  // can be write-protected.
  EarlierRun("pl");
  StorageFaultVfs::Install(/*asDefault=*/true);
  StorageFaultVfs::readOnlyWorking = true;
  StartGame("pl");
  ASSERT_TRUE(Shown("cannotSavePanel")) << "told at the start, not after a level";
  eng->StepSeconds(0.5f);
  EXPECT_EQ(TextOf("cannotSaveText"), Say("saveNoPermission", 1));
  // Together with the half second above this makes 2 s, past the 1.5 s the boot scene stays up.
  eng->StepSeconds(1.5f);
  ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_TRUE(Shown("cannotSavePanel")) << "the panel stays over the menu";
  Tap("btnCannotSaveOk");
  eng->StepSeconds(0.3f);
  EXPECT_FALSE(Shown("cannotSavePanel"));
}

TEST_F(StorageNotices, AFullDiskDuringPlayShowsTheCannotSavePanelOverTheMenu) {
  StorageFaultVfs::Install(/*asDefault=*/true);
  StartGame();
  eng->StepSeconds(2);
  ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_FALSE(Shown("cannotSavePanel"));
  // The fault begins after a clean start, so the coin write below is the one that meets it.
  StorageFaultVfs::writeError = SQLITE_FULL;
  boot().DBSetCoins(5);
  eng->StepSeconds(0.3f);
  EXPECT_TRUE(Shown("cannotSavePanel"));
  EXPECT_EQ(TextOf("cannotSaveText"), Say("saveFull", 0));
}

TEST_F(StorageNotices, ADamagedWorkingCopyIsSetAsideAndThePlayerIsToldOnceWhere) {
  EarlierRun();
  // Replaces the whole file with 4096 letters; without SQLite's header it cannot be opened as a
  // database.
  std::ofstream(Working(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  StartGame("pl");
  ASSERT_TRUE(Shown("damagedNotice"));
  eng->StepSeconds(0.5f);
  std::string keptAs;
  // The name it was set aside under is looked up by its prefix, then searched for in the notice,
  // so the test does not depend on how the rest of the name is made.
  for (const auto& entry : fs::directory_iterator(fs::path(Working()).parent_path()))
    if (entry.path().filename().string().starts_with("game.db.damaged-")) keptAs = entry.path().filename();
  ASSERT_FALSE(keptAs.empty());
  const std::string text = TextOf("damagedText");
  EXPECT_NE(text.find(keptAs), std::string::npos) << text;
  EXPECT_EQ(text, eng->localization.Format("damagedText", {keptAs})) << "in Polish";
  EXPECT_EQ(eng->localization.SelectedIndex(), 1);
  Tap("btnDamagedOk");
  eng->StepSeconds(2);
  EXPECT_FALSE(Shown("damagedNotice"));
  // The second start finds a sound working copy, while the damaged file set aside earlier is no
  // reason to show the notice again.
  Restart();
  StartGame("pl");
  eng->StepSeconds(0.5f);
  EXPECT_FALSE(Shown("damagedNotice")) << "told once";
}

TEST_F(StorageNotices, AFileLockedAtStartShowsTheInUseMessageOnTheFirstFrame) {
  for (const char* language : {"en", "pl"}) {
    SCOPED_TRACE(language);
    // Ends the current fixture and builds a new one by hand, so the second language does not start
    // on the first one's data. The framework's own SetUp and TearDown surround the whole loop.
    TearDown();
    SetUp();
    EarlierRun();
    // Outside WAL mode an exclusive lock keeps readers out too, so the game cannot even load its
    // data and ends at the error panel. BEGIN IMMEDIATE, used further down, stops writers but
    // still lets it read.
    LockBy("BEGIN EXCLUSIVE");
    const auto start = std::chrono::steady_clock::now();
    StartGame(language);
    TimedStep();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ASSERT_TRUE(Shown("errorPanel"));
    const int locale = std::string(language) == "pl" ? 1 : 0;
    EXPECT_EQ(TextOf("message"), Say("dbErrorLocked", locale));
    EXPECT_EQ(eng->application.ExitStatus(), 1);
    ReleaseLock();
  }
}

TEST_F(StorageNotices, AWriteLockHeldAtStartIsToldWithinThreeSecondsWithoutStallingFrames) {
  EarlierRun();
  // Finished levels: the start marks their items collected, so it has writes to make.
  LockBy(
      "UPDATE LevelEasy SET IsDone = 1 WHERE Id <= 2; UPDATE LevelSimply SET IsDone = 1 WHERE Id = 1;"
      "UPDATE Collection SET IsCollected = 0; BEGIN IMMEDIATE;");
  StartGame();
  int frames = 0;
  // The limit of 180 frames is 3 s at 60 a second. If the panel has not come by then the loop ends
  // with frames at 180, which the next check rejects.
  for (; frames < 180 && !Shown("cannotSavePanel"); ++frames) TimedStep();
  EXPECT_LT(frames, 180) << "told within 3 s of game time";
  EXPECT_EQ(TextOf("cannotSaveText"), Say("saveLocked", 0));
  EXPECT_LT(longestFrame, kFrameBound);
  // The updates ran before BEGIN, so they are already committed and the rollback undoes none of
  // them. IsCollected was set to 0 everywhere, so a collected item found afterwards comes from the
  // game's own waiting write.
  ReleaseLock();
  eng->StepSeconds(0.5f);
  EXPECT_FALSE(Shown("cannotSavePanel")) << "saving works again";
  EXPECT_GT(StoredOnDisk("SELECT count(*) FROM Collection WHERE IsCollected = 1"), 0)
      << "the collection sync waited";
}

TEST_F(StorageNotices, ALockTakenDuringPlayQueuesTheWritesAndNoFrameWaitsOnIt) {
  StartGame();
  eng->StepSeconds(2);
  ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  // Read before the lock is taken, to compare with the file once the queued addition of 5 has gone
  // through.
  const int coins = boot().DBGetCoins();
  LockBy("BEGIN IMMEDIATE");
  // What finishing a level writes, as the frames go on.
  boot().SetWorld(0);
  const auto start = std::chrono::steady_clock::now();
  boot().DBSetLevelDone(1, 4);
  boot().DBSetCollected({"water", "fire"});
  boot().DBSetCoins(5);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kFrameBound) << "the writes did not wait on the lock";
  // Sixty frames make 1 s, still too short for a notice; the ninety after it bring the wait to 2.5
  // s, by which time the panel has to be up.
  for (int frame = 0; frame < 60; ++frame) TimedStep();
  EXPECT_FALSE(Shown("cannotSavePanel")) << "a short lock is waited out quietly";
  for (int frame = 0; frame < 90; ++frame) TimedStep();
  EXPECT_TRUE(Shown("cannotSavePanel"));
  EXPECT_LT(longestFrame, kFrameBound);
  ReleaseLock();
  // One frame after the release has to be enough to write the queue out; the two reads that follow
  // go to the file itself.
  TimedStep();
  EXPECT_EQ(StoredOnDisk("SELECT Coins FROM Settings"), coins + 5);
  EXPECT_EQ(StoredOnDisk("SELECT IsDone FROM LevelEasy WHERE Id = 1"), 1);
  eng->StepSeconds(0.3f);
  EXPECT_FALSE(Shown("cannotSavePanel"));
}

TEST_F(StorageNotices, TheErrorScreenNamesTheCauseAndNeverAdvisesAReinstall) {
  StartGame();
  const char* keys[] = {"dbErrorTitle",   "dbErrorLocked",  "dbErrorFull",        "dbErrorNoPermission",
                        "dbErrorFailing", "dbErrorDamaged", "dbErrorPathTooLong", "dbErrorShipped",
                        "dbErrorAside",   "saveLocked",     "saveFull",           "saveNoPermission",
                        "saveFailing",    "damagedText",    "cannotSaveTitle",    "damagedTitle"};
  for (int locale : {0, 1}) {
    for (const char* key : keys) {
      const std::string text = Say(key, locale);
      // A key without a text could come back as the key itself, which would pass the word checks
      // below without testing any message.
      ASSERT_TRUE(eng->localization.Has(key)) << key;
      std::string lower = text;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      // Searching in lower case for part of a word also catches "Reinstall" and, in the next
      // check, Polish forms such as "Zainstaluj".
      EXPECT_EQ(lower.find("install"), std::string::npos) << key << ": " << text;
      EXPECT_EQ(lower.find("instaluj"), std::string::npos) << key << ": " << text;
    }
  }
}

TEST_F(StorageNotices, ADataFolderPathTooLongForSqliteShowsItsOwnMessage) {
  fs::path deep = root / "data";
  // Adds folders of at most 100 letters until the path has 500 characters; the 1 taken off is for
  // the separator. From 460, for example, 39 letters are added: 460 + 1 + 39 = 500.
  while (deep.string().size() < 500)
    deep /= std::string(std::min<size_t>(100, 500 - deep.string().size() - 1), 'd');
  config.dataDir = deep.string();
  StartGame("pl");
  ASSERT_TRUE(Shown("errorPanel"));
  EXPECT_EQ(TextOf("message"), Say("dbErrorPathTooLong", 1));
  EXPECT_EQ(eng->localization.SelectedIndex(), 1) << "the device's language: no stored one can be read";
}

}  // namespace
}  // namespace game_test
