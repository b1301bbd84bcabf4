// Every operation's statement, letter for letter: a typo that still forms working SQL (a
// lost space, a wrong column) would pass the behaviour tests but change what is sent.
// Strings are bound to "?" instead of being spliced between quotes.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/database/FixtureDb.h"

namespace {

using fixture::DatabaseTest;
using Db = game::BootSceneDatabase;

// Sandbox recipes whose result is not discovered (two blanks before INNER).
const char* const kUndiscoveredRecipes =
    "Select ConnectionsSandbox.Connection, ConnectionsSandbox.Result from ConnectionsSandbox  INNER JOIN "
    "StartIconsSandbox ON ConnectionsSandbox.Result = StartIconsSandbox.Label WHERE "
    "StartIconsSandbox.IsCollected = 0";

// Runs the database operations one at a time and compares the SQL text each one sends with a list
// written out by hand. A row gives a name, the world to set, a call and the statements expected
// from it; the test loop puts a recording sink into the manager, makes the call and takes the sink
// out again. A second test covers the sandbox lists whose sort column depends on the language
// stored in Settings. Within a test the rows share one open database, so what an earlier row wrote
// is still there for later ones.
struct Case {
  const char* operation;
  // World 0 stands for the Easy tables, 1 for the Simply ones and 2 for those with no suffix, so
  // world 1 reads LevelSimply and world 2 reads Level. Rows with -1 expect a table that is fixed
  // or chosen by the argument: DBGetLevelDoneCount(1) must read LevelSimply although the current
  // world is -1.
  int world;  // the current world while it runs
  std::function<void(Db&)> call;
  // Compared as a whole and in order, so an extra, missing or swapped statement fails the row as
  // much as a wrong letter does.
  std::vector<std::string> statements;
};

class StatementTexts : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ASSERT_TRUE(Open());
    // The generator sits behind a shared_ptr so that copies of the lambda draw from one sequence;
    // captured by value, each copy would carry its own state and repeat the same numbers. The
    // fixed seed makes the draws the same on each run.
    auto source = std::make_shared<std::mt19937_64>(7);
    db.dbManager.SetRandomSource([source] { return (*source)(); });
  }
};

TEST_F(StatementTexts, EachOperationSendsExactlyItsStatement) {
  // Spacing and case are part of the expected text, as in "SET Mana =  -1  WHERE" with two blanks
  // on each side of the number. Integers are written into the statement, so DBSetCoins(-70) gives
  // "Coins + -70", while string arguments show up as ? and their bound values are not compared
  // here.
  const Case cases[] = {
      {"DBGetLevel", 1, [](Db& d) { d.DBGetLevel(); }, {"select Id from LevelSimply"}},
      {"DBGetLevelsCount", 0, [](Db& d) { d.DBGetLevelsCount(); }, {"SELECT count(id) as Id FROM LevelEasy"}},
      {"DBGetCurrentLevel",
       2,
       [](Db& d) { d.DBGetCurrentLevel(); },
       {"SELECT Id FROM Level WHERE isDone = 0 ORDER BY Id ASC LIMIT 1"}},
      {"DBIsLevelDone", 0, [](Db& d) { d.DBIsLevelDone(2); }, {"select IsDone from LevelEasy Where Id = 2"}},
      {"DBSetLevelDone",
       0,
       [](Db& d) { d.DBSetLevelDone(2, 7); },
       {"UPDATE LevelEasy SET IsDone = 1, Moves = 7 WHERE Id = 2;"}},
      {"DBGetIconLevel",
       1,
       [](Db& d) { d.DBGetIconLevel(1); },
       {"SELECT IconId FROM LevelSimply WHERE Id =1"}},
      {"DBGetMana", 0, [](Db& d) { d.DBGetMana(3); }, {"SELECT Mana FROM LevelEasy WHERE Id =3"}},
      {"DBSetMana", 0, [](Db& d) { d.DBSetMana(-1, 3); }, {"UPDATE LevelEasy SET Mana =  -1  WHERE id =3"}},
      {"DBGetCompletedLevels",
       2,
       [](Db& d) { d.DBGetCompletedLevels(); },
       {"select IconId from Level Where IsDone = 1;"}},
      {"DBGetLevelDoneCount",
       -1,
       [](Db& d) { d.DBGetLevelDoneCount(1); },
       {"select Id from LevelSimply where IsDone = 1"}},
      {"DBGetLevelCount", -1, [](Db& d) { d.DBGetLevelCount(2); }, {"select Id from Level"}},
      {"DBGetStartIcons in order",
       0,
       [](Db& d) { d.DBGetStartIcons(1, false); },
       {"select * from StartIconsEasy Where Level = 1"}},
      {"DBGetStartIcons shuffled",
       0,
       [](Db& d) { d.DBGetStartIcons(1, true); },
       {"select * from  StartIconsEasy Where Level = 1 ORDER BY random()"}},
      {"DBSetIsStart",
       1,
       [](Db& d) { d.DBSetIsStart(101, "steam"); },
       {"UPDATE StartIconsSimply SET IsStart = 1 Where Level = 101 AND Label = ?"}},
      {"DBConnections",
       2,
       [](Db& d) { d.DBConnections(201); },
       {"select * from Connections Where Level = 201"}},
      {"DBGetConnectionsArray",
       0,
       [](Db& d) { d.DBGetConnectionsArray(1, "chocolatebox"); },
       {"select * from ConnectionsEasy Where Level = 1 AND Result=?"}},
      {"DBDictionary",
       -1,
       [](Db& d) { d.DBDictionary(1, "pl"); },
       {"select * from Dictionary Where Level = 1 and Lang = ?"}},
      {"DBGetVersion", -1, [](Db& d) { d.DBGetVersion(); }, {"SELECT Version FROM Settings WHERE Id = 1;"}},
      {"DBGetCoins", -1, [](Db& d) { d.DBGetCoins(); }, {"SELECT Coins FROM Settings WHERE Id = 1;"}},
      {"DBSetCoins",
       -1,
       [](Db& d) { d.DBSetCoins(-70); },
       {"UPDATE Settings SET Coins = Coins + -70 WHERE Id = 1;"}},
      {"DBSetCopyCoins",
       -1,
       [](Db& d) { d.DBSetCopyCoins(250); },
       {"UPDATE Settings SET Coins = 250 WHERE Id = 1;"}},
      {"DBGetLanguage", -1, [](Db& d) { d.DBGetLanguage(); }, {"SELECT Lang FROM Settings WHERE Id = 1;"}},
      {"DBSetLanguage",
       -1,
       [](Db& d) { d.DBSetLanguage("pl"); },
       {"UPDATE Settings SET Lang = ? WHERE Id = 1;"}},
      {"DBGetSound", -1, [](Db& d) { d.DBGetSound(); }, {"SELECT IsSound FROM Settings WHERE Id = 1;"}},
      {"DBSetSound", -1, [](Db& d) { d.DBSetSound(0); }, {"UPDATE Settings SET IsSound =  0  WHERE Id = 1;"}},
      {"DBGetRODO", -1, [](Db& d) { d.DBGetRODO(); }, {"SELECT Rodo FROM Settings WHERE Id = 1;"}},
      {"DBSetRODO", -1, [](Db& d) { d.DBSetRODO(1); }, {"UPDATE Settings SET Rodo = 1 WHERE Id = 1;"}},
      {"DBGetRating", -1, [](Db& d) { d.DBGetRating(); }, {"SELECT IsRated FROM Settings WHERE Id = 1;"}},
      {"DBSetRated", -1, [](Db& d) { d.DBSetRated(); }, {"UPDATE Settings SET IsRated = 1 WHERE Id = 1;"}},
      {"DBGetRewardDays", -1, [](Db& d) { d.DBGetRewardDays(); }, {"SELECT Day FROM Settings WHERE Id = 1;"}},
      {"DBSetRewardDays",
       -1,
       [](Db& d) { d.DBSetRewardDays(3); },
       {"UPDATE Settings SET Day = '3' WHERE Id = 1;"}},
      {"DBGetRewardDate",
       -1,
       [](Db& d) { d.DBGetRewardDate(); },
       {"SELECT Date FROM Settings WHERE Id = 1;"}},
      {"DBSetRewardDate",
       -1,
       [](Db& d) { d.DBSetRewardDate("2026-03-10"); },
       {"UPDATE Settings SET Date = ? WHERE Id = 1;"}},
      {"DBGetCode", -1, [](Db& d) { d.DBGetCode(2); }, {"SELECT Code FROM Safe Where Id = 2"}},
      {"DBSetCode", -1, [](Db& d) { d.DBSetCode(2, 4711); }, {"UPDATE Safe SET Code = 4711 WHERE Id = 2"}},
      {"DBCheckCode",
       -1,
       [](Db& d) { d.DBCheckCode(4711); },
       {"SELECT Id FROM Safe WHERE Done = 0 AND Code = 4711"}},
      {"DBSetCodeDone", -1, [](Db& d) { d.DBSetCodeDone(2); }, {"UPDATE Safe SET Done = 1 WHERE Id = 2"}},
      {"DBGetSafeCount",
       -1,
       [](Db& d) { d.DBGetSafeCount(); },
       {"SELECT count(id) as Id FROM Safe Where Done = 0"}},
      {"DBGetSafeUnlockLevel",
       -1,
       [](Db& d) { d.DBGetSafeUnlockLevel(2); },
       {"SELECT Level FROM Safe Where Id = 2"}},
      {"DBSetCollected",
       -1,
       [](Db& d) {
         // Two labels give four statements: one UPDATE per label between BEGIN TRANSACTION and
         // COMMIT, so that either both are marked or neither is.
         d.DBSetCollected({"milk", "egg"});
       },
       {"BEGIN TRANSACTION", "UPDATE Collection SET IsCollected = 1 Where Label = ?",
        "UPDATE Collection SET IsCollected = 1 Where Label = ?", "COMMIT"}},
      {"DBGetCollection",
       -1,
       [](Db& d) { d.DBGetCollection("Label_pl", "M"); },
       {"select Label, Label_pl From Collection where IsCollected = 1 AND Label_pl LIKE ?"}},
      {"DBGetIconsByLetter",
       -1,
       [](Db& d) { d.DBGetIconsByLetter("Label_en", "M"); },
       {"SELECT  Label, Label_en from Collection Where Label_en like ? ORDER BY Label_en"}},
      {"DBGetConnectionsSandbox",
       -1,
       [](Db& d) { d.DBGetConnectionsSandbox(); },
       {"select * from ConnectionsSandbox"}},
      {"DBGetSandboxStartIcons",
       -1,
       [](Db& d) { d.DBGetSandboxStartIcons(); },
       {"select * from StartIconsSandbox ORDER BY IsCollected DESC"}},
      {"DBGetSandboxCount",
       -1,
       [](Db& d) { d.DBGetSandboxCount(); },
       {"select * from StartIconsSandbox ORDER BY IsCollected DESC"}},
      {"DBSetSandboxCollected",
       -1,
       [](Db& d) { d.DBSetSandboxCollected("steam", 5); },
       {"UPDATE StartIconsSandbox SET IsCollected =  5  WHERE Label =? AND IsCollected = 0"}},
      {"DBGetSandboxCollected",
       -1,
       [](Db& d) { d.DBGetSandboxCollected(); },
       {"Select Label from StartIconsSandbox Where IsCollected > 0"}},
      {"DBGetSandboxHintSelected",
       -1,
       [](Db& d) { d.DBGetSandboxHintSelected("fire,earth"); },
       {"Select * from ConnectionsSandbox Where Connection = ?"}},
      {"DBGetSandboxHint",
       -1,
       [](Db& d) { d.DBGetSandboxHint(); },
       {kUndiscoveredRecipes, "Select Label from StartIconsSandbox Where IsCollected > 0",
        "Select * from ConnectionsSandbox Where Connection = ?"}},
      {"DBGetBookResult",
       -1,
       [](Db& d) { d.DBGetBookResult(); },
       {kUndiscoveredRecipes, "Select Label from StartIconsSandbox Where IsCollected > 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Set before the sink goes in, so nothing it might send ends up in the list.
    db.SetWorld(c.world);
    std::vector<std::string> sent;
    // The sink gets a string_view, which owns no text, so emplace_back makes a string of it that
    // stays valid after the call.
    db.dbManager.SetStatementSink([&sent](std::string_view sql) { sent.emplace_back(sql); });
    c.call(db);
    // The sink holds a reference to sent, which ends with this pass of the loop; left in place, it
    // would write to a dead vector at the next statement.
    db.dbManager.SetStatementSink(nullptr);
    // EXPECT rather than ASSERT lets the rows after a mismatch still run, and the trace names the
    // operation that failed.
    EXPECT_EQ(sent, c.statements);
  }
}

// The sandbox lists read the language from Settings and choose the sort column from it: pl sorts
// by Label_pl_sort, en by Label_en, and the unknown value "-" by Label_en as well.
TEST_F(StatementTexts, SandboxNameOrderFollowsTheStoredLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"pl", "select * from StartIconsSandbox WHERE IsCollected > 0 ORDER BY Label_pl_sort ASC"},
      {"en", "select * from StartIconsSandbox WHERE IsCollected > 0 ORDER BY Label_en ASC"},
      {"-", "select * from StartIconsSandbox WHERE IsCollected > 0 ORDER BY Label_en ASC"},
  };
  for (const auto& [lang, statement] : cases) {
    SCOPED_TRACE(lang);
    // Stored before the sink is set, so its UPDATE is not part of the expected list.
    db.DBSetLanguage(lang);
    std::vector<std::string> sent;
    db.dbManager.SetStatementSink([&sent](std::string_view sql) { sent.emplace_back(sql); });
    db.DBGetSandboxStartIconsCollected();
    // The count sends the same select as the list above instead of a count(*), so both calls share
    // one expected text.
    db.DBGetSandboxCollectedCount();
    db.dbManager.SetStatementSink(nullptr);
    const std::string language = "SELECT Lang FROM Settings WHERE Id = 1;";
    // Two calls of two statements each make four. The language read appears twice, which shows
    // that its value is not kept from one call to the next.
    EXPECT_EQ(sent, (std::vector<std::string>{language, statement, language, statement}));
  }
}

}  // namespace
