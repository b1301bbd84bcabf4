#pragma once
// Working copies left by older releases: the fixture database with an older content version
// and some progress, written straight into the file before the game opens it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "tests/database/FixtureDb.h"

namespace fixture {

// Runs `sql` on the database file at `path` (outside the game's access layer).
inline void ExecOn(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << error << " in: " << sql;
}

// The first column of the first row of `sql` as text ("" when there is none).
inline std::string ReadOn(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      value = text ? reinterpret_cast<const char*>(text) : "";
    } else {
      value = std::string("<") + sqlite3_errmsg(db) + ">";
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

inline int IntOn(const fs::path& path, const std::string& sql) {
  return std::atoi(ReadOn(path, sql).c_str());
}

// The rows of one column joined by spaces, e.g. the flags of a table in Id order.
inline std::string ColumnOn(const fs::path& path, const std::string& column, const std::string& table) {
  return ReadOn(path, "SELECT group_concat(" + column + ", ' ') FROM (SELECT " + column + " FROM " + table +
                          " ORDER BY Id)");
}

class RefreshTest : public DatabaseTest {
 protected:
  // The fixture content as an older release shipped it: content version `version`, then
  // `progress` (SQL) played on it.
  void MakeWorking(int version, const std::string& progress = "", const char* dir = kContentFixture) {
    fs::create_directories(working.parent_path());
    CompileFixture(working, dir);
    ExecOn(working, "UPDATE Settings SET Version = " + std::to_string(version) + ";" + progress);
  }

  void SetShippedVersion(int version) {
    ExecOn(shipped, "UPDATE Settings SET Version = " + std::to_string(version));
  }

  // What a start does with the database: open, refresh, collection sync.
  bool Start() {
    if (!Open()) return false;
    db.UpdateDatabase();
    db.UpdateCollection();
    return true;
  }

  std::string Column(const std::string& column, const std::string& table) {
    return ColumnOn(working, column, table);
  }
  int Int(const std::string& sql) { return IntOn(working, sql); }
  std::string Text(const std::string& sql) { return ReadOn(working, sql); }
};

// Progress on every table a version-10 copy carries, plus the game's own table of tried
// sandbox pairs (a table outside the data model).
inline const char* const kFullProgress =
    "UPDATE Settings SET Rodo = 0, IsSound = 0, Lang = 'pl', Coins = 150, IsRated = 1, Day = 3, "
    "Date = '12/20/2026';"
    "UPDATE Level SET IsDone = 1, Mana = 0, Moves = 4 WHERE Id = 1;"
    "UPDATE LevelSimply SET IsDone = 1 WHERE Id IN (1, 2);"
    "UPDATE LevelEasy SET IsDone = 1 WHERE Id = 2;"
    "UPDATE StartIconsSandbox SET IsCollected = 3 WHERE Id = 6;"
    "UPDATE Collection SET IsCollected = 1 WHERE Id IN (2, 9);"
    "UPDATE StartIcons SET IsStart = 1 WHERE Label = 'steam';"
    "UPDATE Safe SET Code = 1234, Done = 1 WHERE Id = 1;"
    "CREATE TABLE SandboxTried (Id INTEGER PRIMARY KEY, Pair TEXT, Result TEXT);"
    "CREATE INDEX SandboxTriedPair ON SandboxTried (Pair);"
    "INSERT INTO SandboxTried (Pair, Result) VALUES ('water,fire', 'steam'), ('fire,fire', '');";

}  // namespace fixture
