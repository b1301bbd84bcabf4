// The refresh under faults: a start killed at every step (in a child process, so nothing is
// cleaned up), a full disk, I/O errors and files left over beside the working copy. After
// the next start the database passes its integrity check and no progress is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/database/OldWorkingCopy.h"
#include "tests/support/WrappedVfs.h"

namespace {

using fixture::IntOn;
using fixture::ReadOn;
namespace fs = std::filesystem;

// A SQLite file layer over the default one that runs out of space in the fresh copy after
// a number of writes, as a full disk would.
class FullDisk {
 public:
  static constexpr const char* kName = "ta_full_disk";
  static inline int writesLeft = -1;  // writes the fresh copy may still take; -1: no limit

  static void Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = test_support::WrapDefaultVfs(real_, kName, Open);
    sqlite3_vfs_register(&vfs_, 0);
  }

 private:
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const bool limited = name && std::string_view(name).ends_with(".new");
    return test_support::OpenWrapped(real_, &Methods::kMethods, name, file, flags, outFlags, limited);
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    auto* f = reinterpret_cast<test_support::WrappedFile*>(file);
    if (f->marked && writesLeft >= 0 && writesLeft-- == 0) {
      writesLeft = 0;
      return SQLITE_FULL;
    }
    return f->real->pMethods->xWrite(f->real, data, amount, offset);
  }
  using Methods = test_support::WrappedMethods<Write>;

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
};

constexpr int kInterrupted = 70;
constexpr int kFinished = 71;

class RefreshFaults : public fixture::RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    // These are process crashes, not power cuts: syncs are no part of what is checked
    // here, so the files live where syncing costs nothing, when there is such a place.
    const fs::path fast = fs::path("/dev/shm") / root.filename();
    std::error_code ec;
    if (fs::is_directory("/dev/shm") && fs::create_directories(fast / "shipped", ec)) {
      fs::copy(shipped.parent_path(), fast / "shipped");  // the database and its world table
      fs::remove_all(root);
      root = fast;
      shipped = root / "shipped" / "game.db";
      working = root / "data" / "game.db";
    }
    MakeWorking(10);
    base = fixture::ReadBytes(working);
    fixture::ExecOn(working, std::string("BEGIN;") + fixture::kFullProgress + "COMMIT;");
    withProgress = fixture::ReadBytes(working);
  }

  // A version-10 working copy with progress on every carried table. In WAL mode all of it
  // sits in the -wal file of a program that died without closing, as after a crash.
  void MakeOldWorkingCopy(bool wal) {
    db.dbManager.Close();
    for (const char* suffix :
         {"", "-journal", "-wal", "-shm", ".new", ".new-journal", ".new-wal", ".new-shm"}) {
      fs::remove(working.string() + suffix);
    }
    fixture::WriteBytes(working, wal ? base : withProgress);
    if (!wal) return;
    const pid_t pid = fork();
    if (pid == 0) {
      sqlite3* other = nullptr;
      sqlite3_open(working.c_str(), &other);
      const std::string sql = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF; BEGIN;") +
                              fixture::kFullProgress + "COMMIT;";
      _exit(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(working.string() + "-wal"), 0u);
  }

  // One start in a child process that ends abruptly (no cleanup, no close) just before its
  // `stopAt`-th step: a statement about to be sent or a file step. Its exit code.
  int StartAndDieAt(int stopAt) {
    const pid_t pid = fork();
    if (pid == 0) {
      engine::SetLogSink([](engine::LogLevel, std::string_view) {});
      int steps = 0;
      auto step = [&] {
        if (++steps == stopAt) _exit(kInterrupted);
      };
      game::BootSceneDatabase child;
      child.dbManager.SetStatementSink([&](std::string_view) { step(); });
      child.dbManager.SetFileFault([&](std::string_view) {
        step();
        return 0;
      });
      if (!child.OpenDatabase(shipped.string(), working.string())) _exit(1);
      child.UpdateDatabase();
      child.UpdateCollection();
      _exit(kFinished);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string base, withProgress;  // the old working copy without and with its progress

  // The files beside the working copy as a crash left them, copied for a look that does
  // not disturb them (opening a database may roll a journal back).
  fs::path SnapshotOfWorkingCopy() {
    const fs::path look = root / "look" / "game.db";
    fs::remove_all(look.parent_path());
    fs::create_directories(look.parent_path());
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
      if (fs::exists(working.string() + suffix))
        fs::copy_file(working.string() + suffix, look.string() + suffix);
    }
    return look;
  }

  // Every piece of progress of the old copy, in the database at `path`.
  static void ExpectProgress(const fs::path& path) {
    EXPECT_EQ(ReadOn(path, "SELECT Rodo || IsSound || Lang || Coins || IsRated || Day || Date FROM Settings"),
              "00pl150"
              "1"
              "3"
              "12/20/2026");
    EXPECT_EQ(fixture::ColumnOn(path, "IsDone", "Level"), "1 0 0");
    EXPECT_EQ(fixture::ColumnOn(path, "Mana", "Level"), "0 1 1");
    EXPECT_EQ(fixture::ColumnOn(path, "IsDone", "LevelSimply"), "1 1");
    EXPECT_EQ(fixture::ColumnOn(path, "IsDone", "LevelEasy"), "0 1 0");
    EXPECT_EQ(fixture::ColumnOn(path, "IsCollected", "StartIconsSandbox"), "1 1 1 1 0 3 0 0 0 0 0");
    EXPECT_EQ(IntOn(path, "SELECT count(*) FROM Collection WHERE Id IN (2, 9) AND IsCollected = 1"), 2);
    EXPECT_EQ(IntOn(path, "SELECT count(*) FROM SandboxTried"), 2);
  }

  // The next start, in this process: it ends with the refreshed copy and all progress.
  void ExpectNextStartRefreshes(int expectedCoins = 150) {
    {
      game::BootSceneDatabase next;
      ASSERT_TRUE(next.OpenDatabase(shipped.string(), working.string()));
      next.UpdateDatabase();
      next.UpdateCollection();
      EXPECT_EQ(next.DBGetVersion(), 11);
      EXPECT_EQ(next.DBGetCoins(), expectedCoins);
    }
    EXPECT_EQ(ReadOn(working, "PRAGMA integrity_check"), "ok");
    if (expectedCoins == 150) ExpectProgress(working);
    EXPECT_EQ(IntOn(working, "SELECT IsCollected FROM Collection WHERE Label = 'wood'"), 1) << "synced";
    EXPECT_EQ(ReadOn(working, "SELECT Code || Done FROM Safe WHERE Id = 1"), "12341") << "safes are carried";
    for (const char* suffix : {".new", ".new-journal", "-wal", "-shm", "-journal"}) {
      EXPECT_FALSE(fs::exists(working.string() + suffix)) << suffix;
    }
  }
};

class InterruptedStart : public RefreshFaults, public ::testing::WithParamInterface<bool> {};

TEST_P(InterruptedStart, AtEveryStepLeavesTheOldOrTheFinishedCopyAndTheNextStartCompletes) {
  int stopAt = 1;
  int oldSeen = 0, newSeen = 0;
  for (;; ++stopAt) {
    SCOPED_TRACE("interrupted before step " + std::to_string(stopAt));
    MakeOldWorkingCopy(GetParam());
    const int code = StartAndDieAt(stopAt);
    if (code == kFinished) break;
    ASSERT_EQ(code, kInterrupted);
    // Never a mix: the old copy with its progress, or the new one with all of it.
    const fs::path look = SnapshotOfWorkingCopy();
    const int version = IntOn(look, "SELECT Version FROM Settings");
    EXPECT_EQ(ReadOn(look, "PRAGMA integrity_check"), "ok");
    ExpectProgress(look);
    if (version == 10) {
      ++oldSeen;
      EXPECT_EQ(ReadOn(look, "SELECT Code || Done FROM Safe WHERE Id = 1"), "12341");
    } else {
      ++newSeen;
      EXPECT_EQ(version, 11);
    }
    ExpectNextStartRefreshes();
    if (HasFatalFailure() || stopAt > 400) break;
  }
  EXPECT_GT(oldSeen, 30) << "every statement and file step of the refresh was a stopping point";
  EXPECT_GT(newSeen, 3) << "and every step of the collection sync after it";
}

INSTANTIATE_TEST_SUITE_P(JournalModes, InterruptedStart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Wal" : "Rollback"; });

TEST_F(RefreshFaults, AFullDiskOrAnIoErrorKeepsTheOldGameDataPlayable) {
  FullDisk::Register();
  struct Case {
    std::string name;
    std::string step;  // file step that fails, or "" for SQLite writes running out of space
    int error = 0;
    int writes = -1;  // writes the fresh copy takes before the disk is full
  };
  std::vector<Case> cases = {{"no space for the copy", "write fresh copy", ENOSPC},
                             {"sync fails", "sync fresh copy", EIO},
                             {"old copy will not close", "close working copy", EIO},
                             {"rename fails", "rename fresh copy", EIO}};
  for (int writes = 0; writes < 60; ++writes) cases.push_back({"full after writes", "", 0, writes});

  int fullDiskFailures = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.writes));
    MakeOldWorkingCopy(false);
    errors.clear();
    FullDisk::writesLeft = c.writes;
    bool refreshed = false;
    {
      game::BootSceneDatabase start;
      start.dbManager.SetVfs(FullDisk::kName);
      start.dbManager.SetFileFault([&](std::string_view step) { return step == c.step ? c.error : 0; });
      ASSERT_TRUE(start.OpenDatabase(shipped.string(), working.string()));
      start.UpdateDatabase();
      refreshed = start.DBGetVersion() == 11;
      if (!refreshed) {
        // Still the old data, readable at once and writable once the disk has room again.
        EXPECT_EQ(start.DBGetVersion(), 10);
        EXPECT_EQ(start.DBGetCoins(), 150);
        ASSERT_FALSE(errors.empty());
        const std::string& line = errors.back();
        EXPECT_NE(line.find("refreshing the game data of content version 10 failed"), std::string::npos)
            << line;
        EXPECT_NE(line.find(c.error ? std::strerror(c.error) : "database or disk is full"), std::string::npos)
            << line;
        EXPECT_NE(line.find("tries again at the next start"), std::string::npos) << line;
        EXPECT_FALSE(fs::exists(start.dbManager.FreshCopyPath()));
        FullDisk::writesLeft = -1;
        start.DBSetCoins(5);
        EXPECT_EQ(start.DBGetCoins(), 155);
        ++fullDiskFailures;
      }
    }
    FullDisk::writesLeft = -1;
    if (c.step.empty() && refreshed) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      ExpectProgress(working);
      break;  // enough room for the whole refresh
    }
    ASSERT_FALSE(refreshed) << "an injected failure must stop the refresh";
    ExpectNextStartRefreshes(155);
  }
  EXPECT_GT(fullDiskFailures, 4 + 3) << "the disk ran full at several write-backs";
}

TEST_F(RefreshFaults, AFailedFolderSyncAfterTheRenameStillFinishesTheRefresh) {
  MakeOldWorkingCopy(false);
  db.dbManager.SetFileFault([](std::string_view step) { return step == "sync folder" ? EIO : 0; });
  ASSERT_TRUE(Open());
  db.UpdateDatabase();
  EXPECT_EQ(db.DBGetVersion(), 11);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("could not be synced"), std::string::npos) << errors.front();
  ExpectProgress(working);
}

TEST_F(RefreshFaults, LeftoversOfAnEarlierRefreshAreNeverReplayedIntoTheNewCopy) {
  MakeOldWorkingCopy(false);
  // A half-written fresh copy with a hot journal and a WAL of its own.
  fixture::WriteBytes(working.string() + ".new", fixture::ReadBytes(shipped).substr(0, 3000));
  fixture::WriteBytes(working.string() + ".new-journal", std::string(5000, 'j'));
  fixture::WriteBytes(working.string() + ".new-wal", std::string(5000, 'w'));
  ExpectNextStartRefreshes();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
