// Release order: a build keeps every row a release recorded where it was, and refuses (with
// file and line) content that would move or drop one, or change without a new version.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "tests/tools/FixtureSources.h"
#include "tools/content/ContentParser.h"
#include "tools/content/DbWriter.h"
#include "tools/content/ReleaseOrder.h"
#include "tools/content/Validator.h"

namespace {

namespace fs = std::filesystem;

using fixture::FixtureFiles;
using fixture::Listing;

// Changes the first occurrence only. A text that is not found fails the test, but the ASSERT
// returns from this helper alone, so the calling test runs on with its text unchanged.
void Replace(std::string& text, const std::string& find, const std::string& with) {
  const size_t at = text.find(find);
  ASSERT_NE(at, std::string::npos) << find;
  text.replace(at, find.size(), with);
}

// The fixture as released at its version (11), recorded as a release file would be.
content::Release FixtureRelease() {
  std::vector<content::Problem> problems;
  const content::Content parsed = content::ParseContent(FixtureFiles(), "", problems);
  content::Release release = content::ReleaseOf(parsed);
  // Read back from its text, as a build reads content/releases/11.tsv.
  release = content::ParseRelease(content::FormatRelease(release), "releases/11.tsv", 11, problems);
  // The same list went through both parses, so this covers the fixture sources as well as the
  // release text read back.
  EXPECT_TRUE(problems.empty());
  return release;
}

// Runs a build's checks on `files`, which a test may have edited, against the release of the
// unedited fixture. Problems come in the order parse, validate, release order. The release has to
// be attached before CheckReleaseOrder, which compares the content with it.
std::vector<content::Problem> Build(const content::SourceFiles& files, content::Content* out = nullptr) {
  std::vector<content::Problem> problems;
  content::Content parsed = content::ParseContent(files, "", problems);
  parsed.released = FixtureRelease();
  for (auto& problem : content::Validate(parsed)) problems.push_back(problem);
  content::CheckReleaseOrder(parsed, problems);
  // Copied after the checks, so the caller's content carries its release and can be given to
  // Compiled or ReleaseOf.
  if (out) *out = parsed;
  return problems;
}

TEST(ReleaseOrder, TheUnchangedReleaseAndTheShippedContentPass) {
  EXPECT_EQ(Listing(Build(FixtureFiles())), "");
  content::ValidateOptions options;
  options.releasesDir = TA_SOURCE_DIR "/content/releases";
  EXPECT_EQ(Listing(content::ValidateDir(TA_SOURCE_DIR "/content/db", options)), "")
      << "the shipped content keeps the order of its newest recorded release";
}

TEST(ReleaseOrder, RefusesMovedOrDroppedRowsAndContentChangedWithoutANewVersion) {
  struct Case {
    const char* name;
    const char* file;
    std::string find, replace;
    // When true, version 11 becomes 12, so the change itself is allowed and the moved or dropped
    // row is what must be refused. When false, the version stays as the edit left it and the
    // problem is expected on the Version row, settings.txt:2.
    bool raiseVersion;
    const char* where;    // file:line of the problem
    const char* message;  // part of it
  };
  // In the first case the row for world 0 level 1 is overwritten by one for world 2 level 3. Safe
  // row 1 no longer holds what release 11 recorded there, and the problem names the recorded row,
  // not the new one.
  const Case cases[] = {
      {"a safe inserted before a released one", "safes.txt", "  1   0        1      0     0\n",
       "  1   2        3      0     0\n", true, "safes.txt:2", "Safe row 1 ('world 0 level 1'"},
      {"a world's last level dropped", "world2.txt", "\nlevel 3\n", "\n# level 3 is gone\n", true,
       "world2.txt:1", "Level row 3 ('level 3', releases/11.tsv:"},
      {"an item renamed at the same version", "items.txt", "| Water          |", "| Clear water    |", false,
       "settings.txt:2", "differs from release 11"},
      {"a recipe added at the same version", "sandbox.txt", "water, fire -> steam",
       "steam, air -> cloud\nwater, fire -> steam", false, "settings.txt:2", "Version is still 11"},
      {"the version lowered", "settings.txt", "     11 ", "     10 ", false, "settings.txt:2",
       "below release 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that no edit leaks into the next one.
    content::SourceFiles files = FixtureFiles();
    Replace(files[c.file], c.find, c.replace);
    if (c.raiseVersion) Replace(files["settings.txt"], "     11 ", "     12 ");
    if (std::string(c.file) == "world2.txt") {
      // Level 3's lines go with it.
      std::string& world = files["world2.txt"];
      // The edit turned the "level 3" header into a comment, so the lines below it would now
      // belong to level 2. Erasing from its items line to the end of the file leaves a world that
      // just ends one level earlier.
      world.erase(world.find("items movie"));
    }
    const std::string listing = Listing(Build(files));
    EXPECT_NE(listing.find(std::string(c.where) + ": "), std::string::npos) << listing;
    EXPECT_NE(listing.find(c.message), std::string::npos) << listing;
  }
}

// The compiled database of `parsed`, as rows of `sql` joined by spaces.
std::string Compiled(const content::Content& parsed, const std::string& sql) {
  // The process id keeps test programs that run at the same time apart. Calls within one process
  // share the path, which is why the file is removed before returning.
  const fs::path path = fs::temp_directory_path() / ("ta_release_" + std::to_string(::getpid()) + ".db");
  std::string error;
  EXPECT_TRUE(content::WriteDatabase(parsed, path.string(), error)) << error;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // Reads column 0 alone, so a query for several values joins them itself with ||. The value
    // must not be NULL, since a std::string cannot be made from a null pointer.
    out +=
        (out.empty() ? "" : " ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has an
  // unfinalized statement.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  fs::remove(path);
  return out;
}

TEST(ReleaseOrder, NewRowsGoAfterTheReleasedOnesAndADroppedItemKeepsItsRowWithoutAName) {
  content::SourceFiles files = FixtureFiles();
  content::Content before;
  // The unedited content must build without problems, or the row orders taken from it next would
  // be no baseline.
  ASSERT_EQ(Listing(Build(files, &before)), "");
  const std::string sandboxBefore = Compiled(before, "SELECT Label FROM StartIconsSandbox ORDER BY Id");
  const std::string collectionBefore = Compiled(before, "SELECT Label FROM Collection ORDER BY Id");

  // The new recipe is put before an existing one on purpose: its row must still come last, so
  // source order cannot be what decides.
  Replace(files["sandbox.txt"], "water, fire -> steam", "steam, air -> cloud\nwater, fire -> steam");
  Replace(files["sandbox.txt"], "ice, air -> snow\n", "");
  // The first match gives ice as a start item, which is what adds it to Collection. Changed
  // content needs the raised version below to be accepted.
  Replace(files["world0.txt"], "items water earth", "items ice water earth");
  Replace(files["settings.txt"], "     11 ", "     12 ");
  content::Content after;
  ASSERT_EQ(Listing(Build(files, &after)), "");
  // The old list must come back whole with cloud behind it. That also shows that snow, whose
  // recipe is gone, still has its row and that no row after it moved up.
  EXPECT_EQ(Compiled(after, "SELECT Label FROM StartIconsSandbox ORDER BY Id"), sandboxBefore + " cloud");
  EXPECT_EQ(Compiled(after, "SELECT Label FROM Collection ORDER BY Id"), collectionBefore + " ice");
  // Snow keeps its label but has an empty English name and is not collected, while water stays
  // collected and cloud has the highest Id of the three.
  EXPECT_EQ(Compiled(after,
                     "SELECT Label || ':' || Label_en || ':' || IsCollected FROM StartIconsSandbox "
                     "WHERE Label IN ('snow', 'cloud', 'water') ORDER BY Id"),
            "water:Water:1 snow::0 cloud:Cloud:0");
  // The next release records the retired row too, so it never comes back at another place.
  const content::Release next = content::ReleaseOf(after);
  EXPECT_EQ(next.version, 12);
  int snowRows = 0;
  // Each comparison adds 0 or 1, so the sum catches a retired row that was lost as well as one
  // recorded twice.
  for (const content::ReleaseRow& row : next.rows)
    snowRows += row.table == "StartIconsSandbox" && row.label == "snow";
  EXPECT_EQ(snowRows, 1);
}

TEST(ReleaseOrder, AReleaseFileReadsBackAsWrittenAndABrokenLineIsNamed) {
  const content::Release release = FixtureRelease();
  EXPECT_EQ(release.version, 11);
  EXPECT_EQ(release.fingerprint.size(), 16u);
  ASSERT_FALSE(release.rows.empty());
  EXPECT_EQ(release.rows.front().table, "LevelEasy");
  std::vector<content::Problem> problems;
  content::ParseRelease("content\tabc\nCollection\tfirst\twater\n", "releases/11.tsv", 11, problems);
  ASSERT_EQ(problems.size(), 1u);
  // With a start position of 0, rfind can match only at the very beginning, which makes this a
  // prefix test.
  EXPECT_EQ(problems.front().ToString().rfind("releases/11.tsv:2: ", 0), 0u) << problems.front().ToString();
}

}  // namespace
