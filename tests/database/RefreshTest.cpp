// The refresh at start: which progress each older content version carries into the fresh
// shipped copy, the statements it sends, and the collection sync.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/collection/CollectionReads.h"
#include "tests/database/OldWorkingCopy.h"
#include "tools/content/ReleaseOrder.h"

namespace {

using fixture::RefreshTest;
namespace fs = std::filesystem;

// The tests compare recorded statements as exact text, so rewording this query in the refresh,
// even just its letter case, fails them.
constexpr const char* kVersion = "SELECT Version FROM Settings WHERE Id = 1;";

// Adds a statement log to the shared fixture, so a test can check what the refresh sends as well
// as what it leaves in the database.
class Refresh : public RefreshTest {
 protected:
  // Call this after Open(), or after a first refresh, so that earlier statements stay out of the
  // log. It installs a sink that appends and does not empty the list, so a test that records more
  // than once has to clear `sent` itself.
  void Record() {
    // The text arrives as a view and is copied into an owned string, because the list is read long
    // after the callback has returned.
    db.dbManager.SetStatementSink([this](std::string_view sql) { sent.emplace_back(sql); });
  }
  std::vector<std::string> sent;
};

// Covers the case with nothing to do: a save at the shipped version or above it must come through
// UpdateDatabase() untouched, while the separate collection sync still has work.
TEST_F(Refresh, CurrentOrNewerWorkingCopyOnlyReadsTheVersionsAndStillSyncsTheCollection) {
  struct Case {
    int working, shipped;
  };
  // Equal versions, a save one ahead, and a save far ahead of a raised shipped version. The last
  // shows that the comparison is between the two numbers and not against a fixed 11.
  for (const Case c : {Case{11, 11}, Case{12, 11}, Case{40, 12}}) {
    SCOPED_TRACE(std::to_string(c.working) + " with shipped " + std::to_string(c.shipped));
    // The connection is closed before its file is removed, since an open handle would block the
    // removal on Windows and elsewhere keep the deleted file in use. In the first round there may
    // be no file, which remove() accepts.
    db.dbManager.Close();
    fs::remove(working);
    sent.clear();
    SetShippedVersion(c.shipped);
    MakeWorking(c.working, "UPDATE Level SET IsDone = 1 WHERE Id = 1; UPDATE Settings SET Coins = 7;");
    // Taken before Open(), so the byte comparison below covers opening the save as well as the
    // refresh.
    const std::string before = fixture::ReadBytes(working);
    ASSERT_TRUE(Open());
    Record();
    db.UpdateDatabase();
    // Comparing the whole list shows that no table was read or written beyond the two version
    // reads.
    EXPECT_EQ(sent, (std::vector<std::string>{kVersion, kVersion}));
    EXPECT_EQ(fixture::ReadBytes(working), before);
    // Runs after the byte comparison because the sync writes to the working copy. Level 1 was
    // marked done directly in the table, so its items are still uncollected at this point.
    db.UpdateCollection();
    EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE IsCollected = 1"), 8) << "world 2 level 1's items";
    EXPECT_EQ(db.DBGetCoins(), 7);
    EXPECT_EQ(db.DBGetVersion(), c.working);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The full carry: a save at 11 meets content at 12, and each kind of progress is checked in turn,
// including the two kinds that are meant to start over, moves and level discoveries.
TEST_F(Refresh, NewerShippedContentReachesACurrentWorkingCopyWithAllItsProgress) {
  SetShippedVersion(12);
  MakeWorking(11, fixture::kFullProgress);
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(db.DBGetVersion(), 12);
  // The columns are joined without separators and the adjacent literals form one string: Rodo 0,
  // IsSound 0, Lang pl, Coins 150, IsRated 1, Day 3, then the date. A shipped default left in one
  // of them would change the text.
  EXPECT_EQ(Text("SELECT Rodo || IsSound || Lang || Coins || IsRated || Day || Date FROM Settings"),
            "00pl150"
            "1"
            "3"
            "12/20/2026");
  EXPECT_EQ(Column("IsDone", "Level"), "1 0 0");
  EXPECT_EQ(Column("Mana", "Level"), "0 1 1");
  EXPECT_EQ(Column("Moves", "Level"), "0 0 0") << "moves are not carried";
  EXPECT_EQ(Column("IsDone", "LevelSimply"), "1 1");
  EXPECT_EQ(Column("IsDone", "LevelEasy"), "0 1 0");
  // The four leading ones are also in the shipped table. The 3 in the sixth row is what proves the
  // carry, and that the value itself is kept and not reduced to a yes or no.
  EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), "1 1 1 1 0 3 0 0 0 0 0");
  EXPECT_EQ(Text("SELECT group_concat(Id) FROM Collection WHERE IsCollected = 1"), "2,9");
  EXPECT_EQ(Int("SELECT IsStart FROM StartIcons WHERE Label = 'steam'"), 0) << "level discoveries restart";
  // Code and Done are joined for each safe: code 1234 with Done 1 gives 12341, and an untouched
  // safe gives 00.
  EXPECT_EQ(Text("SELECT group_concat(Code || Done) FROM Safe"), "12341,00,00,00,00,00");
  // The refresh builds its result in a separate file, which must be gone once it has succeeded.
  EXPECT_FALSE(fs::exists(db.dbManager.FreshCopyPath()));
  // Refreshed once: the next start finds the same version in both and leaves it.
  Record();
  db.UpdateDatabase();
  EXPECT_EQ(sent, (std::vector<std::string>{kVersion, kVersion}));
}

TEST_F(Refresh, AWorldAfterTheFirstThreeKeepsItsProgress) {
  // Both copies are built from the four-world content, so LevelWorkshop exists on the side that is
  // read and on the side that is written. The version is raised after compiling, because compiling
  // builds the shipped file anew.
  fixture::CompileFixture(shipped, fixture::kFourWorldsFixture);
  SetShippedVersion(12);
  MakeWorking(11,
              "UPDATE LevelWorkshop SET IsDone = 1, Mana = 0; UPDATE LevelEasy SET IsDone = 1 WHERE Id = 2;",
              fixture::kFourWorldsFixture);
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(db.DBGetVersion(), 12);
  EXPECT_EQ(Column("IsDone", "LevelWorkshop") + " " + Column("Mana", "LevelWorkshop"), "1 0");
  EXPECT_EQ(Column("IsDone", "LevelEasy"), "0 1 0");
}

// Pins the whole conversation with the database for one old version: the order of the reads, one
// update per saved row, and the transactions around them.
TEST_F(Refresh, VersionFourCarriesSettingsAndTwoWorldsOnly) {
  // Progress is also put into tables that version 4 must not carry. Without it, shipped values in
  // LevelEasy, the sandbox and Collection would prove nothing.
  MakeWorking(4,
              "UPDATE Settings SET Coins = 150;"
              "UPDATE LevelSimply SET IsDone = 1, Mana = 0;"
              "UPDATE LevelEasy SET IsDone = 1;"
              "UPDATE StartIconsSandbox SET IsCollected = 2 WHERE Id > 4;"
              "UPDATE Collection SET IsCollected = 1;"
              "UPDATE Safe SET Code = 1234, Done = 1;");
  ASSERT_TRUE(Open());
  Record();
  db.UpdateDatabase();
  const std::string level = "Update Level Set Mana = ?, IsDone = ? Where Id = ?";
  const std::string simply = "Update LevelSimply Set Mana = ?, IsDone = ? Where Id = ?";
  const std::string safe = "Update Safe Set Code = ?, Done = ? Where Id = ?";
  // The saved rows are read before the first update is sent. Statements are logged with their
  // placeholders, so the same text repeats once per row: twice for LevelSimply, three times for
  // Level, six times for Safe. The two empty transactions are part of the expected list, and
  // neither the sandbox nor the collection is read. The attach step at the end looks for the
  // game's own tables.
  EXPECT_EQ(
      sent,
      (std::vector<std::string>{
          kVersion,
          "select * FROM Settings where Id = 1",
          "select * FROM LevelSimply",  // worlds in the world table's order; world 0 is too new
          "select * FROM Level",
          "select * FROM Safe",
          "UPDATE Settings SET Rodo = ?, IsSound = ?, Lang = ?, Coins = ?, IsRated = ?, Day = ?, Date = ?",
          "BEGIN TRANSACTION",
          simply,
          simply,
          "COMMIT",
          "BEGIN TRANSACTION",
          level,
          level,
          level,
          "COMMIT",
          kVersion,
          "BEGIN TRANSACTION",
          "COMMIT",
          "BEGIN TRANSACTION",
          "COMMIT",
          "BEGIN TRANSACTION",
          safe,
          safe,
          safe,
          safe,
          safe,
          safe,
          "COMMIT",
          "ATTACH DATABASE ? AS carried",
          "SELECT name, sql FROM carried.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
          "DETACH DATABASE carried",
      }));
  EXPECT_EQ(db.DBGetVersion(), 11);
  EXPECT_EQ(db.DBGetCoins(), 150);
  EXPECT_EQ(Column("IsDone", "LevelSimply"), "1 1");
  EXPECT_EQ(Column("Mana", "LevelSimply"), "0 0");
  EXPECT_EQ(Column("IsDone", "LevelEasy"), "0 0 0") << "world 0 comes from the shipped copy";
  // The save had 2 in the rows after the fourth, and their return to 0 shows that the shipped
  // table was left as it came.
  EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), "1 1 1 1 0 0 0 0 0 0 0");
  // UpdateCollection() is not called here, so a count above 0 could come only from the saved
  // flags.
  EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE IsCollected = 1"), 0);
  EXPECT_EQ(Text("SELECT group_concat(Code || Done) FROM Safe"), "12341,12341,12341,12341,12341,12341")
      << "opened safes stay opened with their codes";
}

TEST_F(Refresh, OpenedSafesStayOpenedAndKeepTheirCodesAcrossAnUpdate) {
  struct Case {
    int working, shipped;
  };
  // Safes must survive whatever else a version carries, so the cases take saves that carry little
  // (2), more (4) and nearly everything (10), and then a current save meeting newer content.
  for (const Case c : {Case{2, 11}, Case{4, 11}, Case{10, 11}, Case{11, 12}}) {
    SCOPED_TRACE(std::to_string(c.working) + " with shipped " + std::to_string(c.shipped));
    db.dbManager.Close();
    fs::remove(working);
    fixture::CompileFixture(shipped);
    SetShippedVersion(c.shipped);
    // Each safe gets its own code, 1001 to 1006, so a value written to the wrong row would show.
    // Safes 1 and 4 are opened, which leaves closed ones between and after them.
    MakeWorking(c.working,
                "UPDATE Safe SET Code = 1000 + Id, Done = 0;"
                "UPDATE Safe SET Done = 1 WHERE Id IN (1, 4);");
    ASSERT_TRUE(Open());
    db.UpdateDatabase();
    EXPECT_EQ(db.DBGetVersion(), c.shipped) << "refreshed";
    EXPECT_EQ(Text("SELECT group_concat(Code || ':' || Done) FROM Safe"),
              "1001:1,1002:0,1003:0,1004:1,1005:0,1006:0");
    EXPECT_EQ(db.DBCheckCode(1001), 0) << "an opened safe cannot be opened, nor paid, again";
    // Code 1002 belongs to safe 2, which is still closed, so the check answers 2, while the opened
    // safe's code above gives 0.
    EXPECT_EQ(db.DBCheckCode(1002), 2);
    // Six safes less the two opened ones.
    EXPECT_EQ(db.DBGetSafeCount(), 4);
  }
}

TEST_F(Refresh, VersionTenCarriesSandboxAndCollectionFlagsByPosition) {
  // The old release named its rows differently: only the position counts.
  MakeWorking(10, std::string(fixture::kFullProgress) +
                      "UPDATE StartIconsSandbox SET Label = 'old' || Label;"
                      "UPDATE Collection SET Label = 'old' || Label;");
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), "1 1 1 1 0 3 0 0 0 0 0");
  EXPECT_EQ(Text("SELECT group_concat(Id) FROM Collection WHERE IsCollected = 1"), "2,9");
  // The labels come from the shipped copy and just the flag is written into its rows. Carrying
  // whole rows would have brought the old names along.
  EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE Label LIKE 'old%'"), 0);
  EXPECT_EQ(Column("IsDone", "LevelEasy"), "0 1 0");
  EXPECT_EQ(db.DBGetCoins(), 150);
}

TEST_F(Refresh, VersionTwoOrLessCarriesOnlySettingsAndTheLastWorld) {
  // Version 0 is a real, readable version here and follows the same rules as 2. A version that
  // could not be read is a different case with its own test.
  for (int version : {0, 2}) {
    SCOPED_TRACE(version);
    db.dbManager.Close();
    fs::remove(working);
    MakeWorking(version, fixture::kFullProgress);
    ASSERT_TRUE(Open());
    db.UpdateDatabase();
    EXPECT_EQ(db.DBGetVersion(), 11);
    EXPECT_EQ(Text("SELECT Rodo || IsSound || Lang || Coins || IsRated || Day || Date FROM Settings"),
              "00pl150"
              "1"
              "3"
              "12/20/2026");
    EXPECT_EQ(Column("IsDone", "Level"), "1 0 0");
    EXPECT_EQ(Column("Mana", "Level"), "0 1 1");
    // The save had progress in these worlds and in the sandbox, but at this version it is left
    // behind and the shipped values stand.
    EXPECT_EQ(Column("IsDone", "LevelSimply"), "0 0");
    EXPECT_EQ(Column("IsDone", "LevelEasy"), "0 0 0");
    EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), "1 1 1 1 0 0 0 0 0 0 0");
    EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE IsCollected = 1"), 0);
    EXPECT_EQ(Int("SELECT count(*) FROM SandboxTried"), 2)
        << "the game's own table is carried on any refresh";
  }
}

// Older releases had fewer tables and columns: such a save is refreshed from what it has.
TEST_F(Refresh, OlderLayoutsAreRefreshedWithTheProgressTheyHoldNotSetAside) {
  const std::string noWorldZero =
      "DROP TABLE LevelEasy; DROP TABLE StartIconsEasy; DROP TABLE ConnectionsEasy;";
  const std::string noWorldOne =
      "DROP TABLE LevelSimply; DROP TABLE StartIconsSimply; DROP TABLE ConnectionsSimply;";
  const std::string noSandbox =
      "DROP TABLE StartIconsSandbox; DROP TABLE ConnectionsSandbox; DROP TABLE Collection;";
  // One old release: what its file lacked, what the player had done, and the column values
  // expected after the refresh.
  struct Case {
    int version;
    std::string layout;    // how that release's file differed from today's
    std::string progress;  // beyond 500 coins and every world-2 level done
    std::string simplyDone, easyDone, levelMana, sandbox, dayDate;
  };
  // Version 5 loses Level.Mana, so the shipped 1 1 1 stands, while version 9 has the column and
  // its 0 in row 2 arrives as 1 0 1. Version 10 lacks Day and Date, so the shipped 0 and - remain
  // and show as 0-.
  const Case cases[] = {
      {2, noWorldZero + noWorldOne + noSandbox, "", "0 0", "0 0 0", "1 1 1", "1 1 1 1 0 0 0 0 0 0 0", "0-"},
      {5, noWorldZero + noSandbox + "ALTER TABLE Level DROP COLUMN Mana;",
       "UPDATE LevelSimply SET IsDone = 1 WHERE Id = 2;", "0 1", "0 0 0", "1 1 1", "1 1 1 1 0 0 0 0 0 0 0",
       "0-"},
      {9, noSandbox, "UPDATE LevelEasy SET IsDone = 1 WHERE Id = 3; UPDATE Level SET Mana = 0 WHERE Id = 2;",
       "0 0", "0 0 1", "1 0 1", "1 1 1 1 0 0 0 0 0 0 0", "0-"},
      {10, "ALTER TABLE Settings DROP COLUMN Day; ALTER TABLE Settings DROP COLUMN Date;",
       "UPDATE StartIconsSandbox SET IsCollected = 3 WHERE Id = 6;", "0 0", "0 0 0", "1 1 1",
       "1 1 1 1 0 3 0 0 0 0 0", "0-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    db.dbManager.Close();
    // The whole folder goes, not just the save, so that files left by one round cannot affect the
    // check for a damaged copy in the next.
    fs::remove_all(working.parent_path());
    errors.clear();
    MakeWorking(c.version,
                "UPDATE Settings SET Coins = 500; UPDATE Level SET IsDone = 1;" + c.progress + c.layout);
    // Start() covers the refresh and the collection sync too: neither is called in this loop, yet
    // the version and the collection checked below depend on them.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(db.dbManager.DamagedAsidePath().empty()) << "an older save is no damaged one";
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(db.DBGetVersion(), 11);
    EXPECT_EQ(db.DBGetCoins(), 500);
    EXPECT_EQ(Column("IsDone", "Level"), "1 1 1");
    EXPECT_EQ(Column("Mana", "Level"), c.levelMana) << "a column the save lacks keeps the shipped value";
    EXPECT_EQ(Column("IsDone", "LevelSimply"), c.simplyDone);
    EXPECT_EQ(Column("IsDone", "LevelEasy"), c.easyDone);
    EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), c.sandbox);
    EXPECT_EQ(Text("SELECT Day || Date FROM Settings"), c.dayDate);
    EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE Label = 'wood' AND IsCollected = 1"), 1)
        << "the collection follows the finished levels";
  }
  // At the shipped version (or a newer one) a missing table is damage: nothing would bring it back.
  for (int version : {11, 12}) {
    SCOPED_TRACE("version " + std::to_string(version));
    db.dbManager.Close();
    fs::remove_all(working.parent_path());
    MakeWorking(version, "UPDATE Settings SET Coins = 500;" + noSandbox);
    ASSERT_TRUE(Open());
    // Open() alone is enough to set the file aside; no refresh has been asked for. The 100 coins
    // below are a new game's, not the 500 of the damaged save.
    EXPECT_FALSE(db.dbManager.DamagedAsidePath().empty());
    EXPECT_EQ(db.DBGetCoins(), 100);
  }
}

// A content update that inserts lines anywhere in the sources: the rows the refresh writes
// back by position stay where the last release put them, so progress stays on its items.
TEST_F(Refresh, LinesInsertedIntoTheSourcesMoveNoProgressToOtherItems) {
  content::SourceFiles files;
  std::vector<content::Problem> problems;
  ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/content", files, problems));
  // The released content is parsed before the sources are edited, because its row order is what
  // the next release is held to further down.
  const content::Content released = content::ParseContent(files, "", problems);
  MakeWorking(11,
              "UPDATE StartIconsSandbox SET IsCollected = 2 WHERE Label IN ('lava', 'salt');"
              "UPDATE Collection SET IsCollected = 1 WHERE Label IN ('star', 'gift');");

  // The next release: a sandbox recipe inserted before released ones, a level item replaced
  // by a new one, a sandbox item dropped, the version raised.
  files["sandbox.txt"].replace(files["sandbox.txt"].find("water, fire -> steam"), 0, "steam, air -> cloud\n");
  // 17 is the length of the searched line with its newline, so the recipe disappears without
  // leaving a blank line. The 19 below is likewise the length of its searched text.
  files["sandbox.txt"].replace(files["sandbox.txt"].find("ice, air -> snow\n"), 17, "");
  files["world0.txt"].replace(files["world0.txt"].find("box cocoa chocolate"), 19, "box ice chocolate");
  files["settings.txt"].replace(files["settings.txt"].find("11"), 2, "12");
  content::Content next = content::ParseContent(files, "", problems);
  // The released order has to be attached before the check and the write. It is what keeps old
  // rows in place and sends new items to the end.
  next.released = content::ReleaseOf(released);
  ASSERT_TRUE(problems.empty()) << problems.front().ToString();
  content::CheckReleaseOrder(next, problems);
  ASSERT_TRUE(problems.empty()) << problems.front().ToString();
  std::string error;
  ASSERT_TRUE(content::WriteDatabase(next, shipped.string(), error)) << error;

  ASSERT_TRUE(Start());
  EXPECT_EQ(db.DBGetVersion(), 12);
  // Above 1 leaves out the items a new game already starts with, which hold 1, so just the two
  // marked by hand can appear.
  EXPECT_EQ(
      Text("SELECT group_concat(Label, ' ') FROM (SELECT Label FROM StartIconsSandbox WHERE IsCollected > 1 "
           "ORDER BY Label)"),
      "lava salt");
  EXPECT_EQ(Text("SELECT group_concat(Label, ' ') FROM (SELECT Label FROM Collection WHERE IsCollected = 1 "
                 "ORDER BY Label)"),
            "gift star");
  // The largest Id equals the row count, so the item sits in the last row, although its recipe was
  // inserted ahead of released ones.
  EXPECT_EQ(Int("SELECT max(Id) FROM StartIconsSandbox WHERE Label = 'cloud'"),
            Int("SELECT count(*) FROM StartIconsSandbox"))
      << "a new item goes after the released ones";
  // The dropped item keeps its row, unused: no recipe makes it and no list shows it.
  EXPECT_EQ(Int("SELECT count(*) FROM StartIconsSandbox WHERE Label = 'snow' AND Label_en = ''"), 1);
  for (const game::StartIconsSandbox& item : db.DBGetSandboxStartIcons()) EXPECT_NE(item.Label, "snow");
  EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE Label = 'cocoa' AND Label_en = ''"), 1);
  // The ingredient swapped in for cocoa is new to the collection, so it too is added at the end
  // and does not take the freed row.
  EXPECT_EQ(Int("SELECT max(Id) FROM Collection WHERE Label = 'ice'"), Int("SELECT count(*) FROM Collection"));
  EXPECT_EQ(game::ReadCollectionProgress(db).total, Int("SELECT count(*) FROM Collection") - 1)
      << "the retired row counts for nothing";
}

// Progress is written back by row Id, so the two tables need not be equally long. Each direction
// of mismatch is set up here in a different table.
TEST_F(Refresh, FreshTablesLongerOrShorterThanTheSavedRows) {
  // The old release had two more levels in world 2, one fewer in world 0, fewer sandbox
  // items and more collection rows than the new one.
  MakeWorking(10,
              "INSERT INTO Level VALUES (4, 201, 1, 0, 0), (5, 201, 1, 0, 0);"
              "UPDATE Level SET IsDone = 1;"
              "DELETE FROM LevelEasy WHERE Id = 3; UPDATE LevelEasy SET IsDone = 1, Mana = 0;"
              "DELETE FROM StartIconsSandbox WHERE Id > 5; UPDATE StartIconsSandbox SET IsCollected = 4;"
              "INSERT INTO Collection (Id, Label, IsCollected) SELECT Id + 100, 'x' || Id, 1 FROM Collection;"
              "UPDATE Collection SET IsCollected = 1;");
  // Read from the shipped file, so the test does not depend on how many items the fixture happens
  // to have.
  const int collectionRows = fixture::IntOn(shipped, "SELECT count(*) FROM Collection");
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Five rows were saved and three exist now: the updates for Ids 4 and 5 match no row and raise
  // no error.
  EXPECT_EQ(Column("IsDone", "Level"), "1 1 1") << "saved rows past the fresh table update nothing";
  EXPECT_EQ(Column("IsDone", "LevelEasy"), "1 1 0") << "fresh rows past the saved ones keep shipped values";
  EXPECT_EQ(Column("Mana", "LevelEasy"), "0 0 1");
  // Five saved rows hold 4 and overwrite the first five. The other six keep the shipped 0.
  EXPECT_EQ(Column("IsCollected", "StartIconsSandbox"), "4 4 4 4 4 0 0 0 0 0 0");
  EXPECT_EQ(Int("SELECT count(*) FROM Collection"), collectionRows);
  EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE IsCollected = 1"), collectionRows);
}

// If a failed read counted as 0, this save at 11 would be refreshed by the rules for version 0 and
// lose two worlds, the sandbox and the collection. The refresh has to stop instead.
TEST_F(Refresh, AVersionThatCannotBeReadIsNotVersionZero) {
  MakeWorking(11, "UPDATE Settings SET Coins = 321;");
  SetShippedVersion(12);
  // Shortens the wait for the lock taken below to 20 milliseconds, so the read fails quickly.
  db.dbManager.SetBusyTimeout(20);
  ASSERT_TRUE(Open());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(working.c_str(), &other), SQLITE_OK);
  // A second connection holds an exclusive lock, which makes the version read fail although the
  // file is sound. Open() has to come first, as it needs the file unlocked.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  db.UpdateDatabase();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors.back().find("content version of the game data could not be read"), std::string::npos)
      << errors.back();
  EXPECT_NE(errors.back().find("nothing is refreshed"), std::string::npos);
  // The lock is released before the values are read again, since those reads would fail as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(fs::exists(db.dbManager.FreshCopyPath()));
  EXPECT_EQ(db.DBGetVersion(), 11);
  EXPECT_EQ(db.DBGetCoins(), 321);
  // An unreadable shipped copy refreshes nothing either.
  fixture::WriteBytes(shipped, "not a database");
  // The errors of the locked round are dropped, so the checks below see just those about the
  // shipped copy.
  errors.clear();
  db.UpdateDatabase();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("shipped game data could not be read"), std::string::npos) << errors.back();
  EXPECT_EQ(db.DBGetCoins(), 321);
}

// SandboxTried holds rows written by the game. Whether they are carried depends on the shipped
// side: a missing or empty table takes them, and one that already has rows counts as content and
// keeps its own.
TEST_F(Refresh, TheGamesOwnTablesAreCarriedWhole) {
  struct Case {
    const char* name;
    std::string inShipped;  // how the new content has the table
    std::string rows;       // a query of its rows after the refresh
    std::string expected;
  };
  // The second saved row has an empty Result, which shows as a bare > at the end. A NULL there
  // would make the joined text NULL, and group_concat would leave the row out.
  const std::string pairs = "SELECT group_concat(Pair || '>' || Result, ' ') FROM SandboxTried";
  // In the second case the shipped table has Seen where the save has Result. The shared columns Id
  // and Pair are carried and Seen stays NULL, which coalesce turns into a visible -.
  const Case cases[] = {
      {"missing in the shipped copy", "", pairs, "water,fire>steam fire,fire>"},
      {"shipped empty, other columns",
       "CREATE TABLE SandboxTried (Id INTEGER PRIMARY KEY, Pair TEXT, Seen INTEGER);",
       "SELECT group_concat(Id || Pair || coalesce(Seen, '-'), ' ') FROM SandboxTried",
       "1water,fire- 2fire,fire-"},
      {"shipped with rows: content",
       "CREATE TABLE SandboxTried (Id INTEGER PRIMARY KEY, Pair TEXT, Result TEXT);"
       "INSERT INTO SandboxTried VALUES (1, 'new', 'row');",
       pairs, "new>row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db.dbManager.Close();
    fs::remove(working);
    fixture::CompileFixture(shipped);
    SetShippedVersion(12);
    if (!c.inShipped.empty()) fixture::ExecOn(shipped, c.inShipped);
    MakeWorking(11, fixture::kFullProgress);
    ASSERT_TRUE(Open());
    db.UpdateDatabase();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(db.DBGetVersion(), 12);
    EXPECT_EQ(Text(c.rows), c.expected);
  }
  // Carried with its index, where the table was created for it.
  db.dbManager.Close();
  fs::remove(working);
  fixture::CompileFixture(shipped);
  SetShippedVersion(12);
  MakeWorking(11, fixture::kFullProgress);
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_EQ(Text("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'SandboxTriedPair'"),
            "SandboxTried");
}

// ---- the collection sync ----

class CollectionSync : public RefreshTest {
 protected:
  // The fixture with one more world-2 level whose item set holds twelve items.
  void SetUp() override {
    // The base setup comes first, since it prepares the paths used below. The shipped file is then
    // rewritten and opened last, so the working copy starts from the extended content.
    RefreshTest::SetUp();
    content::SourceFiles files;
    std::vector<content::Problem> problems;
    ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/content", files, problems));
    // The new level has twelve items, ten of them available from the start. The two in brackets,
    // steam and mud, have to be crafted.
    files["world2.txt"] +=
        "\nlevel 4\n"
        "items wood earth fire air water stone ice snow salt lava [steam] [mud]\n"
        "water, fire -> steam\nwater, earth -> mud\n";
    const content::Content parsed = content::ParseContent(files, "", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    std::string error;
    ASSERT_TRUE(content::WriteDatabase(parsed, shipped.string(), error)) << error;
    ASSERT_TRUE(Open());
  }
  // Sorted by label, so the expected text does not depend on the order of the rows.
  std::string Collected() {
    return Text(
        "SELECT group_concat(Label, ' ') FROM (SELECT Label FROM Collection WHERE IsCollected = 1 "
        "ORDER BY Label)");
  }
};

TEST_F(CollectionSync, AFinishedLevelMarksEveryItemOfItsSetCraftedOrNot) {
  // The world is chosen before the level is marked, because level numbers repeat between worlds.
  db.SetWorld(2);
  db.DBSetLevelDone(4, 5);
  db.UpdateCollection();
  EXPECT_EQ(Collected(), "air earth fire ice lava mud salt snow steam stone water wood");
  // World 2's level 4 is stored as 204. Ten of its twelve items are marked, so the collection
  // followed the level's item set and not what was discovered in it.
  EXPECT_EQ(Int("SELECT count(*) FROM StartIcons WHERE Level = 204 AND IsStart = 1"), 10)
      << "steam and mud were never crafted";
  // A second sync must change nothing, as it runs again at later starts.
  db.UpdateCollection();
  EXPECT_EQ(Int("SELECT count(*) FROM Collection WHERE IsCollected = 1"), 12);
}

TEST_F(CollectionSync, ALabelWithoutACollectionRowChangesNothing) {
  // The row is renamed, not deleted, so the test can also see that a label which merely begins
  // with mud is not taken for it.
  db.dbManager.Execute("UPDATE Collection SET Label = 'mud_elsewhere' WHERE Label = 'mud'");
  db.SetWorld(2);
  db.DBSetLevelDone(4, 5);
  db.UpdateCollection();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(Collected(), "air earth fire ice lava salt snow steam stone water wood");
  EXPECT_EQ(Int("SELECT IsCollected FROM Collection WHERE Label = 'mud_elsewhere'"), 0);
}

// The star is marked by hand and must outlast a sync that has other items to mark. The finished
// levels lie in worlds 0 and 1, and no world is selected first, so the sync cannot depend on the
// current one.
TEST_F(CollectionSync, EveryWorldCountsAndNothingIsEverSetBack) {
  db.dbManager.Execute("UPDATE Collection SET IsCollected = 1 WHERE Label = 'star'");
  db.dbManager.Execute("UPDATE LevelEasy SET IsDone = 1 WHERE Id = 2");
  db.dbManager.Execute("UPDATE LevelSimply SET IsDone = 1 WHERE Id = 2");
  db.UpdateCollection();
  EXPECT_EQ(Collected(), "earth letter mud notebook page pen pencil star water");
}

}  // namespace
