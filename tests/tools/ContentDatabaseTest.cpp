// The compiled database: generated tables and the Polish sort key.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "tools/content/ContentParser.h"
#include "tools/content/DbWriter.h"
#include "game/database/model/PolishSort.h"

namespace {

namespace fs = std::filesystem;

// Keys are compared as plain strings, and each pair pins one rule. "Zamek" before "Żaba" shows
// that Ż is a letter of its own after Z: with the mark dropped, "Zaba" would come first. "Kot"
// before "kotek" shows that case is ignored and a prefix sorts first.
TEST(PolishSortKey, OrdersLettersWithDiacriticsAfterTheirBase) {
  const std::pair<const char*, const char*> ordered[] = {
      {"Lawa", "Ławka"},   {"Ławka", "Mleko"}, {"Sól", "Śnieg"},       {"Śnieg", "Tęcza"},
      {"Zebra", "Źrebak"}, {"Źrebak", "Żaba"}, {"Zamek", "Żaba"},      {"a", "ą"},
      {"ą", "b"},          {"Kot", "kotek"},   {"Pies", "pies burek"}, {"Kamera", "Kamień"},
  };
  for (const auto& [before, after] : ordered) {
    EXPECT_LT(game::PolishSortKey(before), game::PolishSortKey(after)) << before << " < " << after;
  }
  // Lower-casing has to cover the Polish letters too, not just ASCII.
  EXPECT_EQ(game::PolishSortKey("ŻÓŁW"), game::PolishSortKey("żółw"));
}

// Compiles the fixture content into a fresh database for each test. The process id in the file
// name keeps test processes running side by side apart.
class CompiledFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    path = fs::temp_directory_path() / ("ta_compiled_" + std::to_string(::getpid()) + ".db");
    content::SourceFiles files;
    std::vector<content::Problem> problems;
    ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/content", files, problems));
    const auto parsed = content::ParseContent(files, "", problems);
    std::string error;
    ASSERT_TRUE(content::WriteDatabase(parsed, path.string(), error)) << error;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  }
  void TearDown() override {
    // Closed before the file is removed. If SetUp stopped early, db is still null, which
    // sqlite3_close accepts.
    sqlite3_close(db);
    fs::remove(path);
  }

  // Joins the first column of all rows with spaces, so one string checks values, order and count
  // together. NULL reads as empty text, and no rows give an empty string.
  std::string Column(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      out += (out.empty() ? "" : " ") + std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    return out;
  }

  fs::path path;
  sqlite3* db = nullptr;
};

TEST_F(CompiledFixture, CollectionHasEachLevelLabelOnceInOrder) {
  EXPECT_EQ(Column("select count(*) from Collection"), "33");
  // Equal to the plain count, so no label appears twice.
  EXPECT_EQ(Column("select count(distinct Label) from Collection"), "33");
  EXPECT_EQ(Column("select Label from Collection where Id <= 3"), "milk honey box");
  EXPECT_EQ(Column("select Id from Collection where Label = 'star'"), "33");       // Ids 1..N
  EXPECT_EQ(Column("select count(*) from Collection where Label = 'salt'"), "0");  // sandbox only
}

TEST_F(CompiledFixture, RowsCarryTheShippedProgress) {
  EXPECT_EQ(Column("select IconId from LevelEasy"), "1 2 2");  // level 3 replays level 2
  // A single distinct value means all rows agree: Mana 1 and IsDone 0.
  EXPECT_EQ(Column("select distinct Mana || IsDone from LevelSimply"), "10");
  EXPECT_EQ(Column("select Label from StartIconsSandbox where IsCollected > 0"), "water fire earth air");
  // Each base letter is followed by a digit, here 1 for the ś and 0 for the plain letters, which
  // places ś after s and before t.
  EXPECT_EQ(Column("select Label_pl_sort from StartIconsSandbox where Label = 'snow'"), "s1n0i0e0g0");
  EXPECT_EQ(Column("select Connection from ConnectionsSandbox where Result = 'salt'"), "stone,water");
  EXPECT_EQ(Column("select Label from StartIconsSimply where Level = 102 and IsStart = 0"),
            "notebook letter");
  // Joining with NULL gives NULL in SQL, so one missing value would empty the whole string.
  EXPECT_EQ(Column("select Version || Lang || Date from Settings"), "11--");
}

}  // namespace
