// The sandbox's hint and recipe-book searches on the fixture database: which recipes count
// as makeable, the order the pairs are visited in, and the empty cases.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/database/FixtureDb.h"

namespace {

using fixture::DatabaseTest;
using Entries = std::vector<std::pair<std::string, std::string>>;

class SandboxSearch : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ASSERT_TRUE(Open());
  }

  void Sql(const std::string& statement) { ASSERT_TRUE(db.dbManager.Execute(statement)) << statement; }
  // Exactly `labels` discovered.
  void DiscoverOnly(const std::string& labels) {
    Sql("UPDATE StartIconsSandbox SET IsCollected = CASE WHEN Label IN (" + labels + ") THEN 1 ELSE 0 END");
  }
  void AddRecipe(const std::string& pair, const std::string& result) {
    Sql("INSERT INTO ConnectionsSandbox (Connection, Result) VALUES ('" + pair + "', '" + result + "')");
  }
  Entries Book() {
    Entries entries;
    for (const auto& e : db.DBGetBookResult()) {
      EXPECT_EQ(e.Id, 0) << "book entries carry no row id";
      entries.emplace_back(e.Connection, e.Result);
    }
    return entries;
  }
};

TEST_F(SandboxSearch, DiscoveredLabelsComeInTableOrder) {
  DiscoverOnly("'air', 'water', 'steam'");
  EXPECT_EQ(db.DBGetSandboxCollected(), (std::vector<std::string>{"water", "air", "steam"}));
}

TEST_F(SandboxSearch, HintVisitsPairsFirstIngredientFirst) {
  // Water and fire discovered, the recipe stored as fire,water: water,water and water,fire
  // are tried before fire,water is found.
  DiscoverOnly("'water', 'fire'");
  Sql("UPDATE ConnectionsSandbox SET Connection = 'fire,water' WHERE Connection = 'water,fire'");
  auto hint = db.DBGetSandboxHint();
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->Connection, "fire,water");
  EXPECT_EQ(hint->Result, "steam");
  EXPECT_GT(hint->Id, 0) << "the hint is the stored row";
}

TEST_F(SandboxSearch, AnItemWithItselfIsAPairToo) {
  DiscoverOnly("'fire'");
  AddRecipe("fire,fire", "lava");
  auto hint = db.DBGetSandboxHint();
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->Connection, "fire,fire");
  EXPECT_EQ(Book(), (Entries{{"fire,fire", "lava"}}));
}

TEST_F(SandboxSearch, ADiscoveredResultIsNeverOffered) {
  DiscoverOnly("'water', 'fire', 'earth', 'air', 'steam'");
  auto hint = db.DBGetSandboxHint();
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->Connection, "water,earth") << "water,fire makes steam, already discovered";
  for (const auto& [pair, result] : Book()) EXPECT_NE(result, "steam") << pair;
}

TEST_F(SandboxSearch, BookListsEveryMakeableRecipeInHintOrder) {
  DiscoverOnly("'water', 'fire', 'earth', 'air'");
  AddRecipe("earth,air", "steam");  // a second way to the same result: listed too
  AddRecipe("water,fire", "salt");  // the same pair again: only the first row counts
  AddRecipe("air,stone", "sand");   // stone is not discovered
  EXPECT_EQ(Book(), (Entries{{"water,fire", "steam"},
                             {"water,earth", "mud"},
                             {"water,air", "ice"},
                             {"fire,earth", "lava"},
                             {"earth,air", "steam"}}));
  EXPECT_EQ(db.DBGetSandboxHint()->Connection, "water,fire");
}

TEST_F(SandboxSearch, NothingMakeableGivesNoHintAndAnEmptyBook) {
  const std::pair<const char*, const char*> cases[] = {
      {"no recipe among the discovered", "'salt', 'snow'"},
      {"nothing discovered", "''"},
      {"everything discovered", "SELECT Label FROM StartIconsSandbox"},
  };
  for (const auto& [what, labels] : cases) {
    SCOPED_TRACE(what);
    DiscoverOnly(labels);
    EXPECT_FALSE(db.DBGetSandboxHint().has_value());
    EXPECT_TRUE(Book().empty());
  }
}

TEST_F(SandboxSearch, SelectedHintIsTheFirstRowOfThatPair) {
  AddRecipe("fire,earth", "salt");
  auto rec = db.DBGetSandboxHintSelected("fire,earth");
  ASSERT_TRUE(rec.has_value());
  EXPECT_EQ(rec->Result, "lava");
  EXPECT_FALSE(db.DBGetSandboxHintSelected("earth,fire").has_value()) << "pairs are not turned round";
  // A quote in a pair is a value like any other, not the end of a string.
  EXPECT_FALSE(db.DBGetSandboxHintSelected("o'clock,fire").has_value());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SandboxSearch, BookMatchesAWalkOverEveryDiscoveredPair) {
  // Random discoveries and recipes, checked against the plain walk over all pairs.
  std::mt19937 random(11);
  std::vector<std::string> labels;
  for (const auto& row : db.DBGetSandboxStartIcons()) labels.push_back(row.Label);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    Sql("UPDATE StartIconsSandbox SET IsCollected = abs(random() % 2)");
    for (int n = 0; n < 15; ++n) {
      const std::string& a = labels[random() % labels.size()];
      const std::string& b = labels[random() % labels.size()];
      AddRecipe(a + "," + b, labels[random() % labels.size()]);
    }
    std::vector<std::pair<std::string, std::string>> open;
    for (const auto& row : db.dbManager.Query<game::ConnectionsSandbox>(
             "SELECT ConnectionsSandbox.Connection, ConnectionsSandbox.Result FROM ConnectionsSandbox JOIN "
             "StartIconsSandbox ON Result = Label WHERE IsCollected = 0")) {
      open.emplace_back(row.Connection, row.Result);
    }
    const std::vector<std::string> discovered = db.DBGetSandboxCollected();
    Entries expected;
    for (const std::string& first : discovered) {
      for (const std::string& second : discovered) {
        const std::string pair = first + "," + second;
        auto it = std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.first == pair; });
        if (it != open.end()) expected.emplace_back(pair, it->second);
      }
    }
    EXPECT_EQ(Book(), expected);
    auto hint = db.DBGetSandboxHint();
    ASSERT_EQ(hint.has_value(), !expected.empty());
    if (hint) {
      EXPECT_EQ(hint->Connection, expected.front().first);
    }
  }
}

// The searches run on every hint and every page of the book, over tables that grow with the
// content: none of their statements may scan the recipes or leave SQLite to build an index
// for the call.
TEST_F(SandboxSearch, SearchesReadTheRecipesThroughAnIndex) {
  DiscoverOnly("'water', 'fire'");
  std::vector<std::string> sent;
  db.dbManager.SetStatementSink([&](std::string_view sql) { sent.emplace_back(sql); });
  ASSERT_TRUE(db.DBGetSandboxHint().has_value());
  db.DBGetBookResult();
  db.dbManager.SetStatementSink(nullptr);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(working.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  int recipeReads = 0;
  for (const std::string& sql : sent) {
    if (sql.find("ConnectionsSandbox") == std::string::npos) continue;
    ++recipeReads;
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr), SQLITE_OK)
        << sql;
    while (sqlite3_step(plan) == SQLITE_ROW) {
      const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
      EXPECT_EQ(step.find("AUTOMATIC"), std::string::npos) << sql << ": " << step;
      EXPECT_EQ(step.find("SCAN ConnectionsSandbox"), std::string::npos) << sql << ": " << step;
    }
    sqlite3_finalize(plan);
  }
  sqlite3_close(reader);
  EXPECT_GE(recipeReads, 3) << "the hint's search and row, the book's search";
}

}  // namespace
