// The progress file: an export loaded into a fresh data folder gives the same rows, and a file
// that is damaged, cut short, foreign, newer or built to reach other SQL is refused with
// nothing changed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "game/boot/ProgressCommand.h"
#include "game/boot/ProgressTransfer.h"
#include "game/database/PlayerOptions.h"
#include "game/database/ProgressTables.h"
#include "tests/database/OldWorkingCopy.h"

namespace {

namespace fs = std::filesystem;
using fixture::DatabaseTest;

// Every row of `table`, every column, as SQL literals: what "the same rows" means here.
std::string DumpTable(const fs::path& path, const std::string& table) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "<no file>";
  sqlite3_stmt* stmt = nullptr;
  // Sorting by the first column makes the dump independent of the order in which rows were
  // inserted, so an imported table can be compared with its source. If the statement cannot be
  // prepared, SQLite's message takes the place of the rows.
  if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY 1").c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    out = std::string("<") + sqlite3_errmsg(db) + ">";
  } else {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const auto* text = sqlite3_column_text(stmt, c);
        out += (c ? "|" : "") + std::to_string(sqlite3_column_type(stmt, c)) + ":" +
               (text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      out += "\n";
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

// The tables come from the game's own list for these worlds, so a table added there is compared
// here without a change to the tests. The heading before each dump shows which table a mismatch
// belongs to.
std::string DumpProgress(const fs::path& path, const std::vector<game::World>& worlds) {
  std::string out;
  for (const game::ProgressTable& table : game::ProgressTables(worlds))
    out += "== " + table.name + "\n" + DumpTable(path, table.name);
  return out;
}

// Progress of every kind, with texts that a careless format would break.
constexpr const char* kProgress =
    "UPDATE Settings SET Rodo = 0, IsSound = 0, Lang = 'pl', Coins = 345, IsRated = 1, Day = 3, "
    "Date = '2026-12-24';"
    "UPDATE Level SET IsDone = 1, Mana = 2 WHERE Id IN (1, 3);"
    "UPDATE LevelSimply SET IsDone = 1, Mana = 0 WHERE Id = 2;"
    "UPDATE LevelEasy SET Mana = 7 WHERE Id = 1;"
    "UPDATE StartIconsSandbox SET IsCollected = 12 WHERE Id = 6;"
    "UPDATE Collection SET IsCollected = 1 WHERE Id IN (2, 9);"
    "UPDATE Safe SET Code = 1234, Done = 1 WHERE Id = 1;"
    "UPDATE Safe SET Code = 98 WHERE Id = 2;"
    "INSERT INTO SandboxTried (Pair) VALUES ('fire,water'), ('tab\there,new\nline'), ('back\\\\slash,''quote'''),"
    " ('łódka,żaba');"
    "INSERT INTO PlayerOptions (Name, Value) VALUES ('effects', 0), ('largerText', 1);";

// Runs the export and import commands on data folders of their own under the test's root, which
// TearDown removes. The inherited db stays closed unless a test opens it or asks for Worlds().
class ProgressFile : public DatabaseTest {
 protected:
  // A data folder of its own beside the test's, opened on the same shipped content.
  fs::path Folder(const std::string& name) { return root / name / "game.db"; }

  game::ProgressCommandPaths Paths(const fs::path& workingDb, const fs::path& file) {
    return {shipped.string(), workingDb.string(), file.string()};
  }

  int Command(game::ProgressCommand command, const fs::path& workingDb, const fs::path& file) {
    // Emptied first, so that what a test finds in out and err comes from the latest command.
    out.str("");
    err.str("");
    return game::RunProgressCommand(command, Paths(workingDb, file), out, err);
  }

  // A working copy at `path` holding kProgress, exported to `file`.
  void ExportFrom(const fs::path& path, const fs::path& file) {
    game::BootSceneDatabase source;
    ASSERT_TRUE(source.OpenDatabase(shipped.string(), path.string()));
    // kProgress inserts into SandboxTried and PlayerOptions, so both tables have to exist before
    // it runs.
    ASSERT_TRUE(game::EnsureOwnProgressTables(source.dbManager));
    // Closed before ExecOn and the export open the same file through connections of their own.
    source.dbManager.Close();
    fixture::ExecOn(path, kProgress);
    ASSERT_EQ(Command(game::ProgressCommand::Export, path, file), 0) << err.str();
  }

  std::vector<game::World> Worlds() {
    // Opens the fixture's db on first use and again if a test has closed it, so the call can be
    // repeated at any point. The worlds are read from the test's own working copy, not from the
    // folders being compared.
    if (!db.dbManager.IsOpen()) {
      EXPECT_TRUE(Open());
    }
    return db.Worlds();
  }

  std::ostringstream out, err;
};

TEST_F(ProgressFile, AnExportLoadedIntoAFreshDataFolderGivesTheSameRows) {
  const fs::path source = Folder("source"), fresh = Folder("fresh"), file = root / "progress.txt";
  ExportFrom(source, file);
  // The totals follow from kProgress: levels done 3 is Level 1 and 3 plus LevelSimply 2, while
  // LevelEasy 1 gains mana without being done. Safe 2 has a code but is not marked Done, which
  // leaves one safe opened.
  EXPECT_NE(out.str().find("levels done 3, coins 345, collection items 21, workshop discoveries 5, safes opened 1, daily reward day 3"),
            std::string::npos)
      << out.str();

  ASSERT_EQ(Command(game::ProgressCommand::Import, fresh, file), 0) << err.str();
  EXPECT_NE(out.str().find("Progress loaded from"), std::string::npos);
  const std::vector<game::World> worlds = Worlds();
  EXPECT_EQ(DumpProgress(fresh, worlds), DumpProgress(source, worlds));
  // Looks for the raw tab and line break in the loaded table itself. Equal dumps alone would not
  // show that these characters were in the source to begin with.
  EXPECT_NE(DumpTable(fresh, "SandboxTried").find("tab\there,new\nline"), std::string::npos);
  EXPECT_EQ(fixture::ReadOn(fresh, "SELECT Value FROM PlayerOptions WHERE Name = 'largerText'"), "1");

  // Line ends turned into CRLF on the way (a Windows editor, a mail program) still load.
  std::string crlf;
  // Every line feed in the file gets a carriage return. The dumps below must still match, so none
  // of the added characters may end up in a stored text, not even in the pair that contains a line
  // break.
  for (char c : fixture::ReadBytes(file)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const fs::path windows = root / "windows.txt", other = Folder("other");
  fixture::WriteBytes(windows, crlf);
  ASSERT_EQ(Command(game::ProgressCommand::Import, other, windows), 0) << err.str();
  EXPECT_EQ(DumpProgress(other, worlds), DumpProgress(source, worlds));

  // Loading replaces: progress the fresh folder gained since is gone, its own tables included.
  fixture::ExecOn(fresh, "UPDATE Settings SET Coins = 9999; INSERT INTO SandboxTried VALUES ('a,b');"
                         "UPDATE Level SET IsDone = 1 WHERE Id = 2;");
  // The same file is loaded a second time, now over existing progress. Merging would keep the
  // extra pair 'a,b' and the finished Level 2, and the dumps would differ.
  ASSERT_EQ(Command(game::ProgressCommand::Import, fresh, file), 0) << err.str();
  EXPECT_EQ(DumpProgress(fresh, worlds), DumpProgress(source, worlds));
}

TEST_F(ProgressFile, ABadFileIsRefusedWithItsReasonAndNothingChanges) {
  const fs::path target = Folder("target"), file = root / "progress.txt", bad = root / "bad.txt";
  ExportFrom(target, file);
  const std::string good = fixture::ReadBytes(file);
  fixture::ExecOn(target, "UPDATE Settings SET Coins = 17");  // differs from the file

  // A sound file rebuilt with one change, so that only the checks against the game's tables
  // can refuse it.
  auto rebuilt = [&](const std::function<void(game::ProgressSnapshot&)>& change) {
    // Reads the good file, changes the snapshot and writes it out again, so the checksum is
    // computed for the changed content and does not give the change away.
    game::ProgressFileRead read = game::ReadProgressFile(good);
    EXPECT_TRUE(read.snapshot);
    change(*read.snapshot);
    return game::WriteProgressFile(*read.snapshot);
  };
  auto settings = [](game::ProgressSnapshot& s) -> game::ProgressRows& {
    for (game::ProgressRows& t : s.tables)
      if (t.table == "Settings") return t;
    // Reached only if there is no Settings table. It gives the lambda something to return and
    // relies on the snapshot holding at least one table.
    return s.tables.front();
  };
  std::string flipped = good;
  // Turns the first 345 into 945 and leaves the checksum as it was, so the content still reads
  // well but no longer matches.
  flipped[flipped.find("345")] = '9';
  std::string newer = good;
  // Raises the first line-ending 1 to 2. The reason expected for it is the newer version and not
  // damage, although the checksum was written for the old bytes.
  newer.replace(newer.find("\t1\n"), 3, "\t2\n");

  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The reason is matched as part of the message. An unknown table is put down to a newer version
  // of the game, while an unknown column, a wrong type or a value out of range counts as damage.
  // Several rebuilt cases carry SQL in a name or value, which has to be refused before it can
  // become part of a statement.
  const Case cases[] = {
      {"a changed digit", flipped, "the file is damaged"},
      {"cut in the middle", good.substr(0, good.size() / 2), "incomplete"},
      {"cut inside the checksum", good.substr(0, good.size() - 3), "incomplete"},
      {"empty", "", "not a Tinker Anvil progress file"},
      {"a database file", fixture::ReadBytes(shipped), "not a Tinker Anvil progress file"},
      {"a text of another program", "name,coins\nme,5\n", "not a Tinker Anvil progress file"},
      {"a newer format", newer, "newer version"},
      {"a table this game does not know",
       rebuilt([](game::ProgressSnapshot& s) { s.tables.push_back({"Level; DROP TABLE Level", {"Id"}, {}}); }),
       "newer version"},
      {"a column this game does not know",
       rebuilt([&](game::ProgressSnapshot& s) { settings(s).columns[1] = "Coins = 1; --"; }), "damaged"},
      {"a text where a number belongs",
       rebuilt([&](game::ProgressSnapshot& s) { settings(s).rows[0][1] = game::DbValue("1 OR 1=1"); }), "damaged"},
      {"a value out of range",
       rebuilt([&](game::ProgressSnapshot& s) { settings(s).rows[0][6] = game::DbValue(5); }), "damaged"},
      {"a settings row other than the first",
       rebuilt([&](game::ProgressSnapshot& s) { settings(s).rows[0][0] = game::DbValue(2); }), "damaged"},
  };
  const std::vector<game::World> worlds = Worlds();
  db.dbManager.Close();
  // Bytes are stricter than rows: a commit that stored the same values again would still alter the
  // file, because SQLite counts changes in its header.
  const std::string before = fixture::ReadBytes(target);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixture::WriteBytes(bad, c.bytes);
    // The command returns 2 for a refusal and 0 for success, so the message is what tells one
    // refusal from another.
    EXPECT_EQ(Command(game::ProgressCommand::Import, target, bad), 2);
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
    EXPECT_EQ(fixture::ReadBytes(target), before);
  }
  EXPECT_EQ(fixture::IntOn(target, "SELECT Coins FROM Settings"), 17);
}

// The load has to be one transaction. The replaced SandboxTried takes pairs of up to 10
// characters: 'fire,water' has exactly 10 and fits, the pair with the tab and line break has 17
// and fails. By then the file's 345 coins and finished levels have been written over the 17 and
// the zeros set here, and they must be rolled back.
TEST_F(ProgressFile, AWriteThatFailsPartWayStoresNothing) {
  const fs::path target = Folder("target"), file = root / "progress.txt";
  ExportFrom(target, file);
  // The settings and levels are written before the tried pairs; a pair the table refuses
  // fails the load after them.
  fixture::ExecOn(target,
                  "UPDATE Settings SET Coins = 17; UPDATE Level SET IsDone = 0; DROP TABLE SandboxTried;"
                  "CREATE TABLE SandboxTried (Pair TEXT PRIMARY KEY NOT NULL CHECK (length(Pair) < 11));");
  const std::string before = DumpProgress(target, Worlds());
  ASSERT_EQ(Command(game::ProgressCommand::Import, target, file), 2);
  EXPECT_NE(err.str().find("cannot be saved"), std::string::npos) << err.str();
  EXPECT_EQ(DumpProgress(target, Worlds()), before);
}

TEST_F(ProgressFile, NoFileIsSavedWhileAWriteWaitsForAnotherProgramsLock) {
  ASSERT_TRUE(Open());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(working.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE blocks other writers but still lets them read. The coins therefore wait in the
  // queue, while an export could read the old 100 without an error and save a file that is already
  // out of date.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  db.DBSetCoins(5);
  ASSERT_EQ(db.dbManager.PendingWrites(), 1u);
  EXPECT_FALSE(game::ExportProgress(db)) << "the file would lack the waiting coins";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock gone the queued write goes through, and the export that was refused above now
  // succeeds with 100 + 5 = 105 coins.
  db.dbManager.RetryPendingWrites(1.f / 60);
  const std::optional<std::string> file = game::ExportProgress(db);
  ASSERT_TRUE(file);
  EXPECT_EQ(game::CheckProgressFile(db, *file).summary.coins, 105);
}

TEST_F(ProgressFile, CommandLineFailuresNameTheirReason) {
  const fs::path target = Folder("target");
  const fs::path file = root / "progress.txt";
  ExportFrom(target, file);
  // Another program (a running game) holds the game data: the load cannot wait for it.
  fixture::ExecOn(target, "UPDATE Settings SET Coins = 17");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(target.c_str(), &other), SQLITE_OK);
  // The write lock makes the import fail outright instead of leaving its writes queued, as
  // DBSetCoins does in a running game. The 17 read after the ROLLBACK shows that nothing was
  // stored later either.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Command(game::ProgressCommand::Import, target, file), 2);
  EXPECT_NE(err.str().find("in use by another program"), std::string::npos) << err.str();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(fixture::IntOn(target, "SELECT Coins FROM Settings"), 17);

  EXPECT_EQ(Command(game::ProgressCommand::Import, target, root / "missing.txt"), 2);
  EXPECT_NE(err.str().find("cannot read the file"), std::string::npos) << err.str();
  // The folders "no" and "such" do not exist and the export does not create them, so opening the
  // output file fails.
  EXPECT_EQ(Command(game::ProgressCommand::Export, target, root / "no" / "such" / "folder.txt"), 2);
  EXPECT_NE(err.str().find("cannot be written"), std::string::npos) << err.str();
}

}  // namespace
