// Every read and write the scenes make, on the fixture database.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/database/FixtureDb.h"

namespace {

using fixture::DatabaseTest;

// Calls the boot scene's database methods on an open fixture database and compares the results
// with the rows that the fixture holds. Tests that touch levels, item sets or recipes first choose
// a world, since that choice decides which tables are used. Each test starts with a random source
// of fixed seed and with a sink that copies statements into `sent`. The sink is set only after the
// database is opened, so tests that compare the whole of `sent` see just their own calls.
class Operations : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ASSERT_TRUE(Open());
    // The shared pointer lets the lambda advance the generator without being mutable, and copies
    // of the lambda go on with one sequence. The fixed seed makes the shuffles the same on each
    // run.
    auto engine = std::make_shared<std::mt19937_64>(7);
    db.dbManager.SetRandomSource([engine] { return (*engine)(); });
    db.dbManager.SetStatementSink([this](std::string_view sql) { sent.emplace_back(sql); });
  }

  std::vector<std::string> Labels(const std::vector<game::StartIconsSandbox>& rows) {
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.Label);
    return labels;
  }

  int CountWhere(const std::string& table, const std::string& condition) {
    // The count is named Id so that it lands in the Id field of a Level row. A count gives one row
    // even when nothing matches, so front() is valid. Both arguments go into the SQL as they are,
    // so pass only literals written in the test.
    return db.dbManager.Query<game::Level>("select count(*) as Id from " + table + " where " + condition)
        .front()
        .Id;
  }

  std::vector<std::string> sent;
};

TEST_F(Operations, EachWorldReadsAndWritesItsOwnTables) {
  struct Case {
    int world;
    const char* levelTable;
    const char* itemTable;
    const char* recipeTable;
    int levels;
    int firstSet;
    const char* firstItem;
    const char* firstResult;
  };
  // Item sets have their own numbers, apart from the level numbers: level 1 uses set 1, 101 or 201
  // depending on the world. Reads of items and recipes take the set's number.
  const Case cases[] = {
      {0, "LevelEasy", "StartIconsEasy", "ConnectionsEasy", 3, 1, "milk", "chocolatebox"},
      {1, "LevelSimply", "StartIconsSimply", "ConnectionsSimply", 2, 101, "earth", "steam"},
      {2, "Level", "StartIcons", "Connections", 3, 201, "wood", "steam"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    db.SetWorld(c.world);
    EXPECT_EQ(db.GetTableLevel(), c.levelTable);
    EXPECT_EQ(db.GetTableStartIcons(), c.itemTable);
    EXPECT_EQ(db.GetTableConnection(), c.recipeTable);
    EXPECT_EQ(db.DBGetLevelsCount(), c.levels);
    EXPECT_EQ(db.DBGetLevelCount(c.world), c.levels);
    const int set = db.DBGetIconLevel(1);
    EXPECT_EQ(set, c.firstSet);
    EXPECT_EQ(db.DBGetStartIcons(set, false).front().Label, c.firstItem);
    EXPECT_EQ(db.DBConnections(set).front().Result, c.firstResult);

    db.DBSetLevelDone(1, 3);
    // The cases share one database, so finished levels add up: after the case for world 1 the
    // counts are 1, 1 and 0. A write that landed in another world's table would break this
    // pattern.
    for (int w = 0; w < 3; ++w) EXPECT_EQ(db.DBGetLevelDoneCount(w), w <= c.world ? 1 : 0);
    EXPECT_EQ(CountWhere(c.levelTable, "Id = 1 AND Moves = 3"), 1);
  }
}

TEST_F(Operations, CurrentLevelIsTheFirstUnfinishedOrOnePastTheLast) {
  db.SetWorld(0);
  EXPECT_EQ(db.DBGetCurrentLevel(), 1);
  db.DBSetLevelDone(1, 3);
  EXPECT_EQ(db.DBGetCurrentLevel(), 2);
  EXPECT_TRUE(db.DBIsLevelDone(1));
  EXPECT_FALSE(db.DBIsLevelDone(2));
  // Level 3 is finished before level 2, so the rows are not completed in order. With all three
  // done the current level is 4, one past the last.
  db.DBSetLevelDone(3, 3);
  db.DBSetLevelDone(2, 3);
  EXPECT_EQ(db.DBGetCurrentLevel(), 4);
  EXPECT_EQ(db.DBGetLevel().size(), 3u);
  // Level 3 plays the item set of level 2 again.
  EXPECT_EQ(db.DBGetCompletedLevels(), (std::vector<int>{1, 2, 2}));
}

TEST_F(Operations, ManaIsStoredPerLevel) {
  db.SetWorld(1);
  EXPECT_EQ(db.DBGetMana(2), 1);
  // The amount comes first and the level second: this sets level 2 to 0 and must leave level 1 at
  // its 1.
  db.DBSetMana(0, 2);
  EXPECT_EQ(db.DBGetMana(2), 0);
  EXPECT_EQ(db.DBGetMana(1), 1);
}

TEST_F(Operations, RecipesSplitIntoTheirIngredients) {
  db.SetWorld(1);
  // An ingredient needed twice is listed twice, and a result without a recipe in the set gives an
  // empty list.
  EXPECT_EQ(db.DBGetConnectionsArray(102, "notebook"), (std::vector<std::string>{"page", "page"}));
  EXPECT_TRUE(db.DBGetConnectionsArray(102, "cloud").empty());
  db.SetWorld(2);
  EXPECT_EQ(db.DBGetConnectionsArray(203, "cinema"),
            (std::vector<std::string>{"popcorn", "ticket", "movie"}));
}

TEST_F(Operations, RandomItemOrderHasTheSameRowsInChangingOrder) {
  db.SetWorld(2);
  auto labels = [](const std::vector<game::StartIcons>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.Label);
    return out;
  };
  const auto tableOrder = labels(db.DBGetStartIcons(201, false));
  auto sorted = tableOrder;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::vector<std::string>> orders;
  for (int i = 0; i < 5; ++i) {
    auto shuffled = labels(db.DBGetStartIcons(201, true));
    // Stored before the sort below, which would otherwise make all five orders equal.
    orders.push_back(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, sorted);
  }
  // One order that differs from the first is enough, since a shuffle may repeat an earlier order
  // by chance.
  EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [&](const auto& o) { return o != orders[0]; }));
}

TEST_F(Operations, StringsAreBoundNotSpliced) {
  db.SetWorld(0);
  const int startBefore = CountWhere("StartIconsEasy", "IsStart = 1");
  // Spliced into the SQL, this label would end the quoted text early and its OR would hold for all
  // rows. Bound, it is just a label that no row has, so the count stays as it was.
  db.DBSetIsStart(1, "gift' OR '1'='1");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "UPDATE StartIconsEasy SET IsStart = 1 Where Level = 1 AND Label = ?");
  EXPECT_EQ(CountWhere("StartIconsEasy", "IsStart = 1"), startBefore);
  // The same call with a real label changes one row, which shows that the unchanged count above
  // was not due to an update that never works.
  db.DBSetIsStart(1, "gift");
  EXPECT_EQ(CountWhere("StartIconsEasy", "IsStart = 1"), startBefore + 1);

  db.DBSetLanguage("en'; DROP TABLE Settings; --");
  EXPECT_EQ(db.DBGetLanguage(), "en'; DROP TABLE Settings; --");
  db.DBSetRewardDate("1' WHERE Id = 2");
  EXPECT_EQ(db.DBGetRewardDate(), "1' WHERE Id = 2");
}

TEST_F(Operations, CoinsAddOrAreSet) {
  // Adds to the balance, and a negative amount spends: the fixture's 100 becomes 30.
  // DBSetCopyCoins replaces the balance whatever it was.
  db.DBSetCoins(-70);
  EXPECT_EQ(db.DBGetCoins(), 30);
  db.DBSetCopyCoins(250);
  EXPECT_EQ(db.DBGetCoins(), 250);
}

TEST_F(Operations, SettingsColumnsRoundTrip) {
  EXPECT_TRUE(db.DBGetSound());
  db.DBSetSound(0);
  EXPECT_FALSE(db.DBGetSound());
  db.DBSetRODO(0);
  EXPECT_EQ(db.DBGetRODO(), 0);
  EXPECT_EQ(db.DBGetRating(), 0);
  db.DBSetRated();
  EXPECT_EQ(db.DBGetRating(), 1);
  db.DBSetRewardDays(3);
  EXPECT_EQ(db.DBGetRewardDays(), 3);
  // The quoted number lands as an integer.
  EXPECT_EQ(db.dbManager.Query<game::Settings>("select typeof(Day) as Lang from Settings").front().Lang,
            "integer");
  db.DBSetRewardDate("12/23/2026");
  EXPECT_EQ(db.DBGetRewardDate(), "12/23/2026");
  EXPECT_EQ(db.DBGetVersion(), 11);
}

TEST_F(Operations, SafesOpenOnceByCodeFirstMatchFirst) {
  // Code 0 means that the safe has not been given a code yet.
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(db.DBGetCode(id), 0);
  db.DBSetCode(1, 4321);
  db.DBSetCode(2, 1234);
  db.DBSetCode(5, 1234);
  EXPECT_EQ(db.DBGetCode(2), 1234);
  EXPECT_EQ(db.DBGetSafeCount(), 6);

  // Safes 2 and 5 share the code, and the lower id is found first. A result of 0 means that no
  // closed safe has the code.
  EXPECT_EQ(db.DBCheckCode(1234), 2);
  db.DBSetCodeDone(2);
  EXPECT_EQ(db.DBCheckCode(1234), 5);  // the twin opens next
  db.DBSetCodeDone(5);
  EXPECT_EQ(db.DBCheckCode(1234), 0);  // an opened safe's code no longer opens anything
  EXPECT_EQ(db.DBCheckCode(999), 0);
  // Counts the safes still closed: six less the two opened above.
  EXPECT_EQ(db.DBGetSafeCount(), 4);
  EXPECT_EQ(db.DBGetCode(2), 1234);  // an open safe still shows its code
  EXPECT_EQ(db.DBGetSafeUnlockLevel(3), 2);
}

TEST_F(Operations, CollectionByLetterListsCollectedOrAll) {
  // A label that the collection lacks is passed over, and the other two are still marked.
  db.DBSetCollected({"cinema", "stone", "not_an_item"});
  // The order follows the names in the chosen column, not the order of marking: stone (Kamień)
  // comes before cinema (Kino), though cinema was given first.
  EXPECT_EQ(db.DBGetCollection("Label_pl", "K"), (std::vector<std::string>{"stone", "cinema"}));
  std::vector<std::string> all;
  for (const auto& row : db.DBGetIconsByLetter("Label_pl", "K")) {
    all.push_back(row.Label + "=" + row.Label_pl + "/" + row.Label_en);
  }
  EXPECT_EQ(all, (std::vector<std::string>{"cocoa=Kakao/", "camera=Kamera/", "stone=Kamień/", "page=Kartka/",
                                           "cinema=Kino/", "flower=Kwiat/"}));
  EXPECT_EQ(db.DBGetCollection("Label_en", "C"), (std::vector<std::string>{"cinema"}));
}

TEST_F(Operations, CollectionReadsRefuseOtherColumns) {
  const std::string injected = "Label_en FROM Collection; UPDATE Collection SET IsCollected = 1; --";
  EXPECT_TRUE(db.DBGetCollection(injected, "a").empty());
  // Even a real column of the table is refused when it is not one to list by. Each refusal gives
  // an empty list and one entry in errors.
  EXPECT_TRUE(db.DBGetIconsByLetter("IsCollected", "1").empty());
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(CountWhere("Collection", "IsCollected = 1"), 0);
}

TEST_F(Operations, EmptyCollectedListCommitsAnEmptyTransaction) {
  db.DBSetCollected({});
  // The exact list also shows that an empty input sends no update between the two statements.
  EXPECT_EQ(sent, (std::vector<std::string>{"BEGIN TRANSACTION", "COMMIT"}));
  db.DBSetCollected({"gift"});
  EXPECT_TRUE(errors.empty());
  db.dbManager.Close();  // committed, so it survives closing
  ASSERT_TRUE(Open());
  EXPECT_EQ(CountWhere("Collection", "IsCollected = 1 AND Label = 'gift'"), 1);
}

TEST_F(Operations, SandboxDiscoveryKeepsTheFirstValue) {
  EXPECT_EQ(db.DBGetSandboxCount(), 11);
  EXPECT_EQ(db.DBGetSandboxCollectedCount(), 4);
  db.DBSetSandboxCollected("salt", 3);
  // The later, higher value must not replace the 3 stored first.
  db.DBSetSandboxCollected("salt", 8);
  db.DBSetSandboxCollected("water", 5);  // a starting item is already discovered
  const auto rows = db.DBGetSandboxStartIcons();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().Label, "salt");  // discovered first, highest value on top
  for (const auto& row : rows) {
    if (row.Label == "salt") {
      EXPECT_EQ(row.IsCollected, 3);
    } else if (row.Label == "water") {
      EXPECT_EQ(row.IsCollected, 1);
    }
  }
  // Four starting items and salt make 5. The second salt and the water call discover nothing new.
  EXPECT_EQ(db.DBGetSandboxCollectedCount(), 5);
}

TEST_F(Operations, DiscoveredSandboxItemsSortByTheLanguagesNames) {
  db.DBSetSandboxCollected("snow", 1);
  db.DBSetSandboxCollected("salt", 1);
  const std::vector<std::string> polish{"fire", "air", "salt", "snow", "water", "earth"};
  const std::vector<std::string> english{"air", "earth", "fire", "salt", "snow", "water"};
  // The lists hold labels, but the order comes from the names in the set language. The value "-"
  // is no language of its own and sorts by the English names.
  for (const auto& [lang, expected] : {std::pair{"pl", polish}, {"en", english}, {"-", english}}) {
    SCOPED_TRACE(lang);
    db.DBSetLanguage(lang);
    EXPECT_EQ(Labels(db.DBGetSandboxStartIconsCollected()), expected);
  }
}

TEST_F(Operations, DescriptionsFilterByLevelAndLanguage) {
  const auto rows = db.DBDictionary(1, "pl");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front().Item, "Mleko");
  EXPECT_EQ(rows.front().Lang, "pl");
  // A language without descriptions gives an empty list, with no fallback to another one.
  EXPECT_TRUE(db.DBDictionary(1, "de").empty());
}

TEST_F(Operations, CollectionSyncMarksEveryItemOfFinishedLevels) {
  db.SetWorld(2);
  db.DBSetLevelDone(1, 3);
  // -1 is none of the three worlds, so the sync has to find the finished level without the caller
  // choosing its world.
  db.SetWorld(-1);
  db.UpdateCollection();
  // All eight items of the set, crafted or not (steam and mud were never made).
  EXPECT_EQ(CountWhere("Collection", "IsCollected = 1"), 8);
  EXPECT_EQ(CountWhere("Collection", "IsCollected = 1 AND Label IN ('steam', 'mud', 'wood')"), 3);
  // Running the sync again must change nothing: the count stays at 8.
  db.UpdateCollection();
  EXPECT_EQ(CountWhere("Collection", "IsCollected = 1"), 8);
}

TEST_F(Operations, CurrentContentVersionNeedsOnlyTheVersionReads) {
  db.UpdateDatabase();
  // The working copy's version, then the shipped one's: the same, so nothing else happens.
  EXPECT_EQ(sent, (std::vector<std::string>{"SELECT Version FROM Settings WHERE Id = 1;",
                                            "SELECT Version FROM Settings WHERE Id = 1;"}));
}

}  // namespace
