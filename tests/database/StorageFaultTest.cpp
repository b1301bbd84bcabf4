// Game data the game cannot use as it is: write-protected, on a full disk, locked by
// another program, some other program's SQLite file, a file missing part of the schema,
// a data folder whose path is too long. The game names the real cause and never pretends
// to save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/database/OldWorkingCopy.h"
#include "tests/support/StorageFaultVfs.h"

namespace {

using fixture::ExecOn;
using fixture::IntOn;
using fixture::ReadOn;
using game::StorageProblem;
using test_support::StorageFaultVfs;
namespace fs = std::filesystem;

// Drives the game database through storage failures and checks what the player is told, what is
// logged and what really reaches the file. Failures come from two sides: StorageFaultVfs, whose
// static switches make the working copy read-only or fail its writes, and a second SQLite
// connection that holds a lock on the same file. The VFS is installed and named to the manager
// before Open. Reports arrive in told through the sink, log lines in errors, and IntOn and ReadOn
// look into the files apart from the game's own queries.
class StorageFaults : public fixture::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Registered before any test calls Open, so a problem found while opening is recorded as well.
    db.dbManager.SetSaveProblemSink([this](StorageProblem p) { told.push_back(p); });
  }
  // The lock holder is closed first, which also ends its transaction if a test stopped before
  // ReleaseLock. The fault switches are static, so without the reset the next test would inherit a
  // full disk or a read-only file.
  void TearDown() override {
    if (other) sqlite3_close(other);
    DatabaseTest::TearDown();
    StorageFaultVfs::Reset();
  }
  // A working copy made by an earlier start, then closed.
  void MakeWorking() {
    ASSERT_TRUE(Open());
    db.dbManager.Close();
  }
  // Another program's connection to the working copy, holding `begin` ("BEGIN EXCLUSIVE" ...).
  void LockBy(const char* begin) {
    ASSERT_EQ(sqlite3_open(working.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, begin, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void ReleaseLock() {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // TearDown closes other when it is not null, so keeping the old pointer would close the
    // connection twice.
    other = nullptr;
  }
  bool LoggedError(const std::string& part) const {
    for (const std::string& line : errors)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  sqlite3* other = nullptr;
  // Reports in the order they came; None means that saving works again.
  std::vector<StorageProblem> told;
};

TEST_F(StorageFaults, AWriteProtectedWorkingCopyIsToldAtOpenNotAfterTheLevel) {
  // The copy is made while writing still works, and only then is the file declared read-only.
  MakeWorking();
  StorageFaultVfs::Install(false);
  StorageFaultVfs::readOnlyWorking = true;
  db.dbManager.SetVfs(StorageFaultVfs::kName);
  ASSERT_TRUE(Open()) << "the progress there can still be read";
  EXPECT_EQ(db.dbManager.SaveProblem(), StorageProblem::NoPermission);
  // No write has been tried yet, so this report comes from Open itself.
  EXPECT_EQ(told, std::vector<StorageProblem>{StorageProblem::NoPermission});
  EXPECT_EQ(db.DBGetCoins(), IntOn(shipped, "SELECT Coins FROM Settings"));
}

TEST_F(StorageFaults, AFullDiskDuringPlayIsToldAtTheFirstFailedWrite) {
  StorageFaultVfs::Install(false);
  db.dbManager.SetVfs(StorageFaultVfs::kName);
  ASSERT_TRUE(Open());
  const int coins = db.DBGetCoins();
  db.DBSetCoins(5);
  EXPECT_EQ(db.DBGetCoins(), coins + 5);
  EXPECT_TRUE(told.empty());
  StorageFaultVfs::writeError = SQLITE_FULL;
  db.DBSetCoins(5);
  EXPECT_EQ(db.dbManager.SaveProblem(), StorageProblem::Full);
  EXPECT_EQ(told, std::vector<StorageProblem>{StorageProblem::Full});
  db.SetWorld(2);
  // Another table but the same cause, so told stays at one entry.
  db.DBSetLevelDone(1, 3);
  EXPECT_EQ(told.size(), 1u) << "told once";
}

TEST_F(StorageFaults, AFullDiskFreedMidRunStoresTheWaitingWritesInOrderAndHidesTheNotice) {
  StorageFaultVfs::Install(false);
  db.dbManager.SetVfs(StorageFaultVfs::kName);
  ASSERT_TRUE(Open());
  const int coins = db.DBGetCoins();
  StorageFaultVfs::writeError = SQLITE_FULL;
  db.DBSetCoins(5);
  db.DBSetCollected({"water", "fire"});  // a transaction waits whole
  db.DBSetCopyCoins(40);
  db.DBSetCoins(2);
  // Coins, the collected labels, the copied coins and the second coins make four entries; the
  // transaction counts as one although it holds several statements.
  EXPECT_EQ(db.dbManager.PendingWrites(), 4u);
  EXPECT_EQ(told, std::vector<StorageProblem>{StorageProblem::Full}) << "told at the first write";
  // 300 frames of 1/60 s are five seconds of retries against a disk that is still full.
  for (int frame = 0; frame < 300; ++frame) db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(db.dbManager.PendingWrites(), 4u) << "nothing is dropped while the disk stays full";
  EXPECT_EQ(IntOn(working, "SELECT Coins FROM Settings"), coins);
  StorageFaultVfs::writeError = SQLITE_OK;  // the player frees some space
  db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(db.dbManager.PendingWrites(), 0u);
  // Replayed in order, +5, then set to 40, then +2 gives 42; with the set replayed last it would
  // be 40.
  EXPECT_EQ(IntOn(working, "SELECT Coins FROM Settings"), 42) << "in the order the game wrote them";
  EXPECT_EQ(IntOn(working, "SELECT count(*) FROM Collection WHERE IsCollected = 1 AND Label = 'water'"), 1);
  EXPECT_EQ(told, (std::vector<StorageProblem>{StorageProblem::Full, StorageProblem::None}))
      << "the notice goes";
  int fullLines = 0;
  for (const std::string& line : errors) fullLines += line.find("full") != std::string::npos;
  EXPECT_EQ(fullLines, 1) << "one line for the cause, none per write or retry";
}

// A read-only file is treated unlike a full disk or a lock: its failed writes are dropped instead
// of queued, and the cause is logged once for all 121 updates.
TEST_F(StorageFaults, AReadOnlyFileLogsOneLinePerCauseNotOnePerWrite) {
  MakeWorking();
  StorageFaultVfs::Install(false);
  StorageFaultVfs::readOnlyWorking = true;
  db.dbManager.SetVfs(StorageFaultVfs::kName);
  ASSERT_TRUE(Open());
  std::vector<std::string> labels;
  for (int i = 0; i < 40; ++i) labels.push_back("label" + std::to_string(i));
  for (int start = 0; start < 3; ++start) db.DBSetCollected(labels);
  db.DBSetCoins(5);
  EXPECT_EQ(errors.size(), 1u) << errors.back();
  EXPECT_EQ(db.dbManager.PendingWrites(), 0u) << "a read-only file is not waited for";
}

TEST_F(StorageFaults, ForeignOrIncompleteFilesAreSetAsideAndAFreshCopyIsMade) {
  struct Case {
    const char* what;
    std::string sql;  // played on a sound working copy (or on a new file for a foreign one)
    const char* logged;
  };
  // An empty sql selects the foreign file; the other rows damage a copy the game made itself.
  const Case cases[] = {
      {"another program's database", "", "no table"},
      {"a missing table", "DROP TABLE Safe;", "no table Safe"},
      {"a missing column", "ALTER TABLE LevelSimply DROP COLUMN Mana;",
       "table LevelSimply has no column Mana"},
      {"a missing sort key", "ALTER TABLE StartIconsSandbox DROP COLUMN Label_pl_sort;",
       "has no column Label_pl_sort"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db.dbManager.Close();
    for (const auto& entry : fs::directory_iterator(working.parent_path().parent_path()))
      if (entry.path().filename() == "data") fs::remove_all(entry.path());
    // Lines left by an earlier row could otherwise satisfy LoggedError.
    errors.clear();
    if (c.sql.empty()) {
      fs::create_directories(working.parent_path());
      ExecOn(working, "CREATE TABLE notes (id INTEGER, body TEXT); INSERT INTO notes VALUES (1, 'mine');");
    } else {
      MakeWorking();
      // 777 marks the damaged file, so the checks below can tell it from the fresh copy, which has
      // the shipped coins.
      ExecOn(working, "UPDATE Settings SET Coins = 777;" + c.sql);
    }
    ASSERT_TRUE(Open());
    const std::string aside = db.dbManager.DamagedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(fs::exists(aside)) << "kept for the player";
    EXPECT_TRUE(LoggedError(c.logged)) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(db.DBGetCoins(), IntOn(shipped, "SELECT Coins FROM Settings")) << "a fresh copy";
    // Counts the safes not yet done, which also proves that the Safe table dropped in one row is
    // back.
    EXPECT_EQ(db.DBGetSafeCount(), 6);
    if (c.sql.empty()) {
      EXPECT_EQ(ReadOn(aside, "SELECT body FROM notes"), "mine");
    } else {
      EXPECT_EQ(IntOn(aside, "SELECT Coins FROM Settings"), 777);
    }
  }
}

TEST_F(StorageFaults, ABrokenStatementIsLoggedWithItsCauseAndNeverCountsAsSaved) {
  struct Case {
    const char* what;
    std::string sql;
    const char* cause;
  };
  // The first two are refused when SQLite prepares the statement, the insert only when it runs,
  // because a Safe row with Id 1 exists already. All three must end in the same report.
  const Case cases[] = {
      {"a syntax error", "UPDATE Settings SET Coins = WHERE Id = 1", "syntax error"},
      {"an unknown column", "UPDATE Settings SET Gold = 5 WHERE Id = 1", "no such column: Gold"},
      {"a constraint", "INSERT INTO Safe (Id, Code, Done) VALUES (1, 1, 1)", "UNIQUE constraint failed"},
  };
  MakeWorking();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager for each row starts without a problem, so the report is due to this statement
    // alone.
    game::DbManager manager;
    manager.SetPaths(shipped.string(), working.string());
    std::vector<StorageProblem> toldHere;
    manager.SetSaveProblemSink([&toldHere](StorageProblem p) { toldHere.push_back(p); });
    ASSERT_TRUE(manager.Open());
    errors.clear();
    EXPECT_FALSE(manager.Execute(c.sql));
    EXPECT_TRUE(LoggedError(c.cause)) << (errors.empty() ? "nothing logged" : errors.front());
    EXPECT_TRUE(LoggedError(c.sql)) << "the statement is named";
    EXPECT_EQ(manager.SaveProblem(), StorageProblem::Failing);
    EXPECT_EQ(toldHere, std::vector<StorageProblem>{StorageProblem::Failing});
  }
  // A read that fails is logged too, but saving is no worse for it.
  ASSERT_TRUE(Open());
  errors.clear();
  std::vector<game::Settings> rows;
  EXPECT_FALSE(db.dbManager.TryQuery("SELECT Gold FROM Settings", rows));
  EXPECT_TRUE(LoggedError("no such column: Gold"));
  EXPECT_EQ(db.dbManager.SaveProblem(), StorageProblem::None);
  // The managers above reported to toldHere, so told covers only db, and its failed read reports
  // nothing.
  EXPECT_TRUE(told.empty());
}

TEST_F(StorageFaults, ASoundWorkingCopyIsNotSetAside) {
  MakeWorking();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(db.dbManager.DamagedAsidePath().empty());
  EXPECT_EQ(db.dbManager.SaveProblem(), StorageProblem::None);
}

TEST_F(StorageFaults, AFileLockedAtStartIsReportedAsInUseAtOnceAndKept) {
  MakeWorking();
  // A recognisable value, read back after the lock goes to show that the file was neither replaced
  // nor reset.
  ExecOn(working, "UPDATE Settings SET Coins = 321");
  // Outside WAL mode EXCLUSIVE keeps out readers as well, so the game cannot even read the file.
  LockBy("BEGIN EXCLUSIVE");
  EXPECT_FALSE(Open());
  EXPECT_EQ(db.dbManager.LastErrorCause(), StorageProblem::Locked);
  EXPECT_NE(db.dbManager.LastError().find(working.string()), std::string::npos);
  EXPECT_TRUE(db.dbManager.DamagedAsidePath().empty()) << "a lock is no damage";
  ReleaseLock();
  EXPECT_EQ(IntOn(working, "SELECT Coins FROM Settings"), 321);
  ASSERT_TRUE(Open()) << "the next start opens it";
}

TEST_F(StorageFaults, WritesThatMeetALockWaitInOrderAndAreSavedOnceItGoes) {
  MakeWorking();
  ASSERT_TRUE(Open());
  const int coins = db.DBGetCoins();
  // IMMEDIATE takes the write lock but leaves reading possible, so the open game meets the lock
  // only when it writes.
  LockBy("BEGIN IMMEDIATE");
  db.DBSetCoins(5);
  db.DBSetCollected({"water", "fire"});  // a transaction joins the queue whole
  db.DBSetCopyCoins(40);
  db.DBSetCoins(2);
  EXPECT_EQ(db.dbManager.PendingWrites(), 4u);
  // Frames pass; the lock stays: after two seconds of game time the player is told.
  int frame = 0;
  // The loop ends at the first report, so frame is the number of retries made; 200 is only a stop
  // in case none comes.
  for (; frame < 200 && told.empty(); ++frame) db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(told, std::vector<StorageProblem>{StorageProblem::Locked});
  // Two seconds at 60 frames each are 120; the margin of 2 allows for rounding in the summed 1/60
  // steps.
  EXPECT_NEAR(frame, 120, 2);
  ReleaseLock();
  db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(db.dbManager.PendingWrites(), 0u);
  EXPECT_EQ(IntOn(working, "SELECT Coins FROM Settings"), 42) << "in the order the game wrote them";
  EXPECT_EQ(
      IntOn(working, "SELECT count(*) FROM Collection WHERE IsCollected = 1 AND Label IN ('water', 'fire')"),
      IntOn(working, "SELECT count(*) FROM Collection WHERE Label IN ('water', 'fire')"));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), StorageProblem::None) << "saving works again";
  // Backs the check for 42 above: had the coins started at 42, it would pass with no write stored.
  EXPECT_NE(coins, 42);
}

TEST_F(StorageFaults, ACommitKeptWaitingByAReaderRetriesTheWholeTransaction) {
  MakeWorking();
  ASSERT_TRUE(Open());
  // Another program reads: the game may write, but its commit has to wait for the reader.
  LockBy("BEGIN; SELECT count(*) FROM Settings;");
  ASSERT_TRUE(db.dbManager.BeginTransaction());
  EXPECT_TRUE(db.dbManager.Execute("UPDATE Settings SET Coins = 10 WHERE Id = 1;"));
  EXPECT_TRUE(db.dbManager.Execute("UPDATE Safe SET Code = 1111 WHERE Id = 1"));
  // Commit returns true although the file is still unchanged: the work is accepted and waits as
  // one entry, both updates together.
  EXPECT_TRUE(db.dbManager.Commit());
  EXPECT_EQ(db.dbManager.PendingWrites(), 1u);
  db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(db.dbManager.PendingWrites(), 1u) << "still read by the other program";
  ReleaseLock();
  db.dbManager.RetryPendingWrites(1.f / 60);
  EXPECT_EQ(db.dbManager.PendingWrites(), 0u);
  EXPECT_EQ(IntOn(working, "SELECT Coins FROM Settings"), 10);
  EXPECT_EQ(IntOn(working, "SELECT Code FROM Safe WHERE Id = 1"), 1111);
}

// A data folder whose path has `length` characters.
fs::path FolderOfLength(const fs::path& base, size_t length) {
  fs::path deep = base;
  // Each pass adds a separator and up to 100 letters. A base of 40 characters grows to 141, 242,
  // 343 and 444, and a last name of 55 letters makes 500. Inside the loop length exceeds the
  // current size, so the unsigned subtraction cannot wrap; a base that is already long enough
  // comes back unchanged.
  while (deep.string().size() < length)
    deep /= std::string(std::min<size_t>(100, length - deep.string().size() - 1), 'd');
  return deep;
}

TEST_F(StorageFaults, ADataFolderPathNearSqlitesLimitNamesTheFolderNotTheShippedData) {
  const fs::path deep = FolderOfLength(root, 500);
  // "/game.db" adds 8 characters, which makes 508 here; the 488 of the next test must still open.
  working = deep / "game.db";
  EXPECT_FALSE(Open());
  EXPECT_EQ(db.dbManager.LastErrorCause(), StorageProblem::PathTooLong);
  EXPECT_NE(db.dbManager.LastError().find(deep.string()), std::string::npos) << db.dbManager.LastError();
  EXPECT_EQ(db.dbManager.LastError().find(shipped.string()), std::string::npos) << db.dbManager.LastError();
  EXPECT_FALSE(fs::exists(working.string() + ".tmp")) << "nothing is left behind";
}

TEST_F(StorageFaults, ALongDataFolderPathWithinTheLimitStillWorks) {
  working = FolderOfLength(root, 480) / "game.db";
  ASSERT_TRUE(Open()) << db.dbManager.LastError();
  db.DBSetCoins(3);
  EXPECT_EQ(db.dbManager.SaveProblem(), StorageProblem::None);
}

}  // namespace
