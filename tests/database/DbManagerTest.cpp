// The access layer: working copy lifecycle, damaged files, record filling, random().
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

#include "game/database/PlayerOptions.h"
#include "tests/database/FixtureDb.h"

namespace {

using fixture::DatabaseTest;
using fixture::ReadBytes;
using fixture::WriteBytes;
namespace fs = std::filesystem;

// Lists the files set aside beside the working copy. The suffix after "damaged-" is left open, so
// callers compare contents, not names. The working folder must exist already, since
// directory_iterator throws on a missing one.
std::vector<fs::path> DamagedCopies(const fs::path& working) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(working.parent_path())) {
    // rfind with start position 0 can match at the front alone, which makes this a prefix test:
    // "game.db.damaged-1" counts, "old-game.db.damaged-1" does not.
    if (entry.path().filename().string().rfind(working.filename().string() + ".damaged-", 0) == 0) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST_F(DatabaseTest, FirstOpenCopiesTheShippedDatabase) {
  ASSERT_FALSE(fs::exists(working));
  ASSERT_TRUE(Open());
  EXPECT_EQ(ReadBytes(working), ReadBytes(shipped));
  EXPECT_FALSE(fs::exists(working.string() + ".tmp"));
  // "-" is what the shipped Settings row holds. A database that failed to open answers "" instead,
  // so these two checks also prove that a real row was read.
  EXPECT_EQ(db.DBGetLanguage(), "-");
  EXPECT_EQ(db.DBGetRewardDate(), "-");
}

TEST_F(DatabaseTest, ProgressSurvivesReopenAndForceWithoutOverwrite) {
  ASSERT_TRUE(Open());
  // DBSetCoins adds to the balance: the shipped 100 plus 5 gives the 105 expected below. A re-copy
  // on reopening would bring back 100.
  db.DBSetCoins(5);
  ASSERT_TRUE(db.dbManager.Initialise(true));  // reopen only: the flag is not set
  EXPECT_EQ(db.DBGetCoins(), 105);
  ASSERT_TRUE(db.dbManager.Initialise(false));  // already open: nothing happens
  EXPECT_EQ(db.DBGetCoins(), 105);
}

// A lock must not be mistaken for damage. The exclusive transaction makes the forced open fail,
// and replacing the file at that point would throw away the 777 coins. DBSetCopyCoins stores the
// amount itself, unlike DBSetCoins.
TEST_F(DatabaseTest, AWorkingCopyLockedByAnotherProgramIsKeptNotReplaced) {
  ASSERT_TRUE(Open());
  db.DBSetCopyCoins(777);
  db.dbManager.Close();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(working.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // A short timeout makes the blocked open give up quickly, as the lock is held until the ROLLBACK
  // below.
  db.dbManager.SetBusyTimeout(50);
  EXPECT_FALSE(db.dbManager.Initialise(true));
  EXPECT_TRUE(DamagedCopies(working).empty());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(db.dbManager.Initialise(true));
  EXPECT_EQ(db.DBGetCoins(), 777) << "the player's progress is still there";
}

TEST_F(DatabaseTest, ResetDbMakesTheNextForcedInitialiseStartFresh) {
  ASSERT_TRUE(Open());
  db.DBSetCoins(5);
  // ResetDB just raises the overwrite flag. The re-copy happens in the next Initialise(true),
  // which also clears the flag.
  db.ResetDB();
  EXPECT_TRUE(db.dbManager.Overwrite());
  EXPECT_EQ(db.DBGetCoins(), 105);  // ResetDB itself reopens nothing
  db.dbManager.Close();
  ASSERT_TRUE(db.dbManager.Initialise(true));
  EXPECT_EQ(db.DBGetCoins(), 100);
  EXPECT_FALSE(db.dbManager.Overwrite());
  // One coin tells the two outcomes apart: 101 means the copy was kept, 100 would mean the flag
  // was still set and the file was copied again.
  db.DBSetCoins(1);
  ASSERT_TRUE(db.dbManager.Initialise(true));  // the flag was used up by the re-copy
  EXPECT_EQ(db.DBGetCoins(), 101);
}

struct DamagedCase {
  const char* name;
  // "<truncated>" is a marker that the test body swaps for real bytes, because the parameters are
  // built before SetUp has compiled the shipped database.
  std::string bytes;  // what the working file holds
};

class DamagedWorkingCopy : public DatabaseTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedWorkingCopy, IsKeptAsideAndReplacedByAFreshCopy) {
  const std::string shippedBefore = ReadBytes(shipped);
  std::string bytes = GetParam().bytes;
  if (bytes == "<truncated>") bytes = shippedBefore.substr(0, shippedBefore.size() / 3);
  WriteBytes(working, bytes);
  // SQLite looks for a rollback journal under the database's own name, so one left here would sit
  // beside the fresh copy and be taken as belonging to it.
  WriteBytes(working.string() + "-journal", "stale journal of the damaged file");

  ASSERT_TRUE(Open());
  EXPECT_EQ(db.DBGetCoins(), 100);
  EXPECT_EQ(ReadBytes(shipped), shippedBefore);
  // The damaged file is kept; no journal of it is left to be replayed into the fresh copy.
  bool kept = false;
  // Found by content, since the test does not know the full name the damaged file was given.
  for (const auto& path : DamagedCopies(working)) kept = kept || ReadBytes(path) == bytes;
  EXPECT_TRUE(kept);
  EXPECT_FALSE(fs::exists(working.string() + "-journal"));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("damaged"), std::string::npos) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWorkingCopy,
                         ::testing::Values(DamagedCase{"garbage", std::string(4096, 'x')},
                                           DamagedCase{"empty", ""}, DamagedCase{"truncated", "<truncated>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, UnreadableShippedDatabaseIsReportedWithoutACrash) {
  struct Case {
    const char* name;
    bool exists;
    std::string bytes;
  };
  for (const Case& c : {Case{"missing", false, ""}, Case{"garbage", true, std::string(2048, 'z')}}) {
    SCOPED_TRACE(c.name);
    // SetUp has already compiled a good shipped database, so it is removed before the case puts
    // its own file there or leaves the place empty.
    fs::remove(shipped);
    fs::remove(working);
    if (c.exists) WriteBytes(shipped, c.bytes);
    game::BootSceneDatabase fresh;
    EXPECT_FALSE(fresh.OpenDatabase(shipped.string(), working.string()));
    EXPECT_NE(fresh.dbManager.LastError().find(shipped.string()), std::string::npos)
        << fresh.dbManager.LastError();
    // A partial file left under the working name would be taken for the player's own data at the
    // next open, so a failed copy must leave neither name behind.
    EXPECT_FALSE(fs::exists(working));
    EXPECT_FALSE(fs::exists(working.string() + ".tmp"));
    // Operations keep returning neutral values instead of failing hard.
    EXPECT_EQ(fresh.DBGetCoins(), 0);
    EXPECT_EQ(fresh.DBGetLanguage(), "");
  }
}

TEST_F(DatabaseTest, RecordsAreFilledByColumnName) {
  ASSERT_TRUE(Open());
  auto& manager = db.dbManager;

  // Columns the statement does not select keep the record's defaults, "" and 0. An Id of 0 here
  // therefore means "not read", although the row was found by Id 5.
  const auto labelOnly = manager.Query<game::StartIcons>("select Label from StartIconsEasy where Id = 5");
  ASSERT_EQ(labelOnly.size(), 1u);
  EXPECT_EQ(labelOnly[0].Label, "chocolate");
  EXPECT_EQ(labelOnly[0].Label_en, "");
  EXPECT_EQ(labelOnly[0].Id, 0);
  EXPECT_EQ(labelOnly[0].IsStart, 0);

  // The alias decides which field is filled: the count lands in Id, so the 6 is the number of
  // safes and not the Id of one.
  const auto counted = manager.Query<game::Safe>("SELECT count(id) as Id FROM Safe");
  ASSERT_EQ(counted.size(), 1u);
  EXPECT_EQ(counted[0].Id, 6);

  // Rows of one table read into another record type; Label_pl_sort has no property.
  const auto sandbox =
      manager.Query<game::Collection>("select * from StartIconsSandbox where Label = 'water'");
  ASSERT_EQ(sandbox.size(), 1u);
  EXPECT_EQ(sandbox[0].Label_pl, "Woda");
  EXPECT_EQ(sandbox[0].IsCollected, 1);

  const auto lowerCase = manager.Query<game::Settings>("select coins, lang from Settings");
  ASSERT_EQ(lowerCase.size(), 1u);
  EXPECT_EQ(lowerCase[0].Coins, 100);
  EXPECT_EQ(lowerCase[0].Lang, "-");
}

TEST_F(DatabaseTest, BoundValuesReplacePlaceholdersInOrder) {
  ASSERT_TRUE(Open());
  auto& manager = db.dbManager;
  // The values go to Coins, Lang and Id in that order and keep their own types. In another order
  // the WHERE would miss row 1 and both reads below would fail.
  EXPECT_TRUE(manager.Execute("UPDATE Settings SET Coins = ?, Lang = ? WHERE Id = ?", {7, "pl", 1}));
  EXPECT_EQ(db.DBGetCoins(), 7);
  EXPECT_EQ(db.DBGetLanguage(), "pl");
  EXPECT_FALSE(manager.Execute("UPDATE NoSuchTable SET x = 1"));
  EXPECT_FALSE(errors.empty());
}

TEST_F(DatabaseTest, SqlRandomDrawsFromTheInjectedSource) {
  ASSERT_TRUE(Open());
  auto orderOfLabels = [&](uint64_t seed) {
    // Each call starts a new engine, so a seed repeats its sequence. The shared pointer keeps the
    // engine alive inside the stored source after this lambda has returned, and copies of the
    // source advance the same engine.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    db.dbManager.SetRandomSource([engine] { return (*engine)(); });
    std::vector<std::string> orders;
    // Six shuffles are compared together, which makes it very unlikely that two seeds agree by
    // chance.
    for (int i = 0; i < 6; ++i) {
      std::string order;
      for (const auto& row :
           db.dbManager.Query<game::StartIcons>("select Label from StartIconsEasy ORDER BY random()")) {
        order += row.Label + " ";
      }
      orders.push_back(order);
    }
    return orders;
  };
  EXPECT_EQ(orderOfLabels(42), orderOfLabels(42));
  EXPECT_NE(orderOfLabels(42), orderOfLabels(43));
}

TEST_F(DatabaseTest, PlayerOptionsFallBackUntilStoredAndKeepTheLastValue) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(game::ReadPlayerOption(db.dbManager, game::kOptionEffects, 1), 1);  // no table yet
  ASSERT_TRUE(game::WritePlayerOption(db.dbManager, game::kOptionReduceMotion, 1));
  ASSERT_TRUE(game::WritePlayerOption(db.dbManager, game::kOptionReduceMotion, 0));
  ASSERT_TRUE(game::WritePlayerOption(db.dbManager, game::kOptionLargerText, 1));
  ASSERT_TRUE(db.dbManager.Initialise(true));
  // The fallbacks are the opposite of what was stored, 1 against 0 and 0 against 1, so a lost row
  // cannot pass for a stored value. The first option was written twice, and the later 0 must win.
  EXPECT_EQ(game::ReadPlayerOption(db.dbManager, game::kOptionReduceMotion, 1), 0);
  EXPECT_EQ(game::ReadPlayerOption(db.dbManager, game::kOptionLargerText, 0), 1);
}

}  // namespace
