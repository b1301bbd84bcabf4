// The content validator: broken sources are refused with file and line; good ones pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Localization.h"
#include "tests/tools/FixtureSources.h"
#include "tools/content/ContentParser.h"
#include "tools/content/StringTables.h"
#include "tools/content/Validator.h"

namespace {

namespace fs = std::filesystem;

using fixture::FixtureFiles;
using fixture::Listing;

std::vector<content::Problem> Check(const content::SourceFiles& files,
                                    const content::ValidateOptions& options = {}) {
  std::vector<content::Problem> problems;
  const content::Content parsed = content::ParseContent(files, "", problems);
  for (auto& problem : content::Validate(parsed, options)) problems.push_back(problem);
  return problems;
}

TEST(Validator, FixtureAndShippedContentPass) {
  EXPECT_EQ(Listing(Check(FixtureFiles())), "");
  content::ValidateOptions options;
  options.picturesDir = TA_BUILD_DIR "/content/icons";
  EXPECT_EQ(Listing(content::ValidateDir(TA_SOURCE_DIR "/content/db", options)), "");
}

struct BrokenCase {
  const char* name;
  const char* file;                  // the fixture file to break
  const char* find;                  // its text to replace (first occurrence)
  const char* replace;               // what replaces it
  int line;                          // where the problem must be reported
  const char* message;               // part of the message
  const char* reportedIn = nullptr;  // the file the problem is reported in, when not `file`
};

const BrokenCase kBroken[] = {
    {"syntax", "world0.txt", "chocolate, box -> chocolatebox", "chocolate box chocolatebox", 5, "expected"},
    {"level_ids_out_of_order", "world0.txt", "level 2\n", "level 4\n", 8, "1..N"},
    {"label_with_comma", "items.txt", "water        |", "wa,ter |", 2, "comma"},
    {"label_with_quote", "items.txt", "salt         |", "sal't |", 14, "single quote"},
    {"unknown_item", "world1.txt", "water wood [steam]", "water woood [steam]", 4, "unknown item \"woood\""},
    {"reuse_of_missing_level", "world0.txt", "level 3 reuses 2", "level 3 reuses 7", 12, "reuse"},
    {"nothing_to_craft", "world0.txt", "items water earth [mud]", "items water earth mud", 8,
     "nothing to craft"},
    {"result_outside_set", "world0.txt", "water, earth -> mud", "water, earth -> gift", 10,
     "not an item of level 2"},
    {"missing_item_not_craftable", "world1.txt", "steam, air -> cloud", "steam, cloud -> cloud", 4,
     "\"cloud\" in level 1 cannot be crafted"},
    {"duplicate_recipe", "world1.txt", "steam, air -> cloud\n", "steam, air -> cloud\nfire, water -> cloud\n",
     7, "already make a result on line 5"},
    {"too_many_items", "world2.txt", "items ring flower ribbon [marriage] [bouquet]",
     "items ring flower ribbon [marriage] [bouquet] water fire earth air lava ice snow salt milk "
     "honey box cocoa",
     8, "17 items"},
    {"tutorial_slot_order", "world0.txt", "box cocoa chocolate", "cocoa box chocolate", 4,
     "\"box\" in slot 2"},
    {"tutorial_two_missing", "world1.txt", "pen [notebook] [letter]", "pen [notebook] letter", 8,
     "exactly two items to craft"},
    {"tutorial_result", "world2.txt", "ring, ring -> marriage", "ring, ring -> bouquet", 10,
     "must make \"marriage\""},
    {"tutorial_item_count", "world2.txt", "items movie camera actor", "items movie actor", 13,
     "needs 7 items"},
    {"sandbox_three_ingredients", "sandbox.txt", "ice, air -> snow", "ice, air, water -> snow", 5,
     "exactly two"},
    {"sandbox_unknown_item", "sandbox.txt", "stone, water -> salt", "stone, water -> gold", 8,
     "unknown item \"gold\""},
    {"sandbox_unreachable", "sandbox.txt", "ice, air -> snow", "snow, air -> snow", 5, "cannot be reached"},
    {"safe_with_code", "safes.txt", "1   0        1      0", "1   0        1      1234", 2, "Code 0"},
    {"safe_ids", "safes.txt", "  3   2", "  4   2", 4, "1..6"},
    {"seventh_safe", "safes.txt", "  6   2        3      0     0\n",
     "  6   2        3      0     0\n  7   2        3      0     0\n", 8, "exactly 6"},
    {"two_settings_rows", "settings.txt", "  1   1     11",
     "  1   1     11  1  -  100  0  0  -\n  1   1     11", 3, "exactly one Settings row"},
    {"old_version", "settings.txt", "     11  ", "     10  ", 2, "Version must be above 10"},
    {"language_chosen", "settings.txt", "-     100", "en    100", 2, "Lang"},
    {"reward_date_set", "settings.txt", "0    -", "0    12/23/2026", 2, "Date"},
    {"one_set_two_results", "world2.txt", "water, earth -> mud", "fire, earth -> mud", 6,
     "fire + earth makes \"lava\" here but \"mud\" at world2.txt:6", "sandbox.txt"},
    {"one_set_two_results_across_worlds", "world2.txt", "actor, camera -> star", "page, pen -> star", 16,
     "makes \"star\" here but \"letter\" at world1.txt:11"},
    {"trap_from_an_earlier_level", "world1.txt", "page, pen -> letter\n",
     "page, pen -> letter\n\nlevel 3\nitems page pen pencil [notebook]\npencil, pencil -> notebook\n", 14,
     "holds page + pen, which made \"letter\" in level 2"},
    {"trap_with_its_result_at_the_start", "world1.txt", "page, pen -> letter\n",
     "page, pen -> letter\n\nlevel 3\nitems page pen letter [notebook]\npencil, pencil -> notebook\n", 14,
     "holds page + pen, which made \"letter\" in level 2"},
    {"trap_in_a_replayed_set", "world0.txt", "level 3 reuses 2",
     "level 3\nitems earth [stone]\nearth, earth -> stone\nlevel 4 reuses 2", 9,
     "level 4 holds earth + earth"},
    {"level_without_a_new_recipe", "world0.txt", "level 3 reuses 2",
     "level 3\nitems water earth [mud]\nwater, earth -> mud", 12, "level 3 teaches no new recipe"},
    {"two_items_one_picture", "items.txt", "salt         | 🧂", "salt | 🧊", 14,
     "\"salt\" has the same picture as \"ice\" (line 12)"},
    {"one_picture_with_and_without_variation_selector", "items.txt", "stone        | 🪨", "stone | 🌬", 9,
     "same picture as \"air\""},
    {"two_items_one_polish_name", "items.txt", "| Gift           | Prezent", "| Gift | Pudełko", 22,
     "\"gift\" has the same Polish name \"Pudełko\" as \"box\""},
    {"missing_polish_name", "items.txt", "| Gift           | Prezent", "| Gift |", 22,
     "needs an English and a Polish name"},
    {"missing_english_description", "dictionary.txt", "gift | About gift.", "gift | ", 21,
     "expected: label | English description | Polish description"},
    {"missing_description", "dictionary.txt", "gift | About gift. | O przedmiocie gift.\n", "", 22,
     "no description", "items.txt"},
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRefusedAtItsFileAndLine) {
  const BrokenCase& c = GetParam();
  content::SourceFiles files = FixtureFiles();
  std::string& text = files.at(c.file);
  const auto at = text.find(c.find);
  ASSERT_NE(at, std::string::npos) << "fixture changed: " << c.find;
  text.replace(at, std::string(c.find).size(), c.replace);

  const auto problems = Check(files);
  const std::string expectedFile = c.reportedIn ? c.reportedIn : c.file;
  bool found = false;
  for (const auto& problem : problems) {
    found = found || (problem.pos.file == expectedFile && problem.pos.line == c.line &&
                      problem.message.find(c.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "wanted " << expectedFile << ":" << c.line << ": ..." << c.message << "...\ngot:\n"
                     << Listing(problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validator, EveryItemNeedsAPicture) {
  const fs::path empty = fs::temp_directory_path() / ("ta_no_pictures_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  content::ValidateOptions options;
  options.picturesDir = empty.string();
  const auto problems = Check(FixtureFiles(), options);
  fs::remove_all(empty);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front().ToString(), "items.txt:2: item \"water\" has no picture water.png");
}

content::SourceFiles FixtureStrings() {
  content::SourceFiles files;
  std::vector<content::Problem> problems;
  EXPECT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/strings", files, problems));
  return files;
}

std::vector<content::Problem> CheckStrings(const content::SourceFiles& files) {
  std::vector<content::Problem> problems;
  const auto tables = content::ParseStrings(files, "", problems);
  for (auto& problem : content::ValidateStrings(tables)) problems.push_back(problem);
  return problems;
}

TEST(StringsValidator, FixtureAndShippedTextsPass) {
  EXPECT_EQ(Listing(CheckStrings(FixtureStrings())), "");
  EXPECT_EQ(Listing(content::ValidateStringsDir(TA_SOURCE_DIR "/content/strings")), "");
}

const BrokenCase kBrokenStrings[] = {
    {"missing_polish_key", "pl.txt", "continue = Graj dalej\n", "", 3,
     "\"continue\" has no Polish text in pl.txt", "en.txt"},
    {"key_only_in_polish", "pl.txt", "tagline", "tagl1ne", 2, "\"tagl1ne\" has no English text in en.txt"},
    {"key_twice", "en.txt", "continue = Continue\n", "continue = Continue\ncontinue = Go on\n", 4,
     "already defined on line 3"},
    {"no_equals", "pl.txt", "continue = Graj dalej", "continue Graj dalej", 3, "expected \"key = text\""},
    {"empty_text", "pl.txt", "= Graj dalej", "=", 3, "\"continue\" has no text"},
    {"number_mark_lost", "pl.txt", "Nagroda za {0} s", "Nagroda za chwilę", 5, "but en.txt:5 uses {0}"},
};

class BrokenStrings : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStrings, AreRefusedAtTheirFileAndLine) {
  const BrokenCase& c = GetParam();
  content::SourceFiles files = FixtureStrings();
  std::string& text = files.at(c.file);
  const auto at = text.find(c.find);
  ASSERT_NE(at, std::string::npos) << "fixture changed: " << c.find;
  text.replace(at, std::string(c.find).size(), c.replace);

  const auto problems = CheckStrings(files);
  const std::string expectedFile = c.reportedIn ? c.reportedIn : c.file;
  bool found = false;
  for (const auto& problem : problems)
    found = found || (problem.pos.file == expectedFile && problem.pos.line == c.line &&
                      problem.message.find(c.message) != std::string::npos);
  EXPECT_TRUE(found) << "wanted " << expectedFile << ":" << c.line << ": ..." << c.message << "...\ngot:\n"
                     << Listing(problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenStrings, ::testing::ValuesIn(kBrokenStrings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringsValidator, AByteOrderMarkFromATranslatorsEditorIsAccepted) {
  content::SourceFiles files = FixtureStrings();
  files.at("pl.txt").insert(0, "\xEF\xBB\xBF");
  EXPECT_EQ(Listing(CheckStrings(files)), "");
}

TEST(StringsValidator, AMissingLanguageFileIsRefused) {
  content::SourceFiles files = FixtureStrings();
  files.erase("pl.txt");
  const auto problems = CheckStrings(files);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front().ToString(), "pl.txt:0: missing Polish texts");
}

TEST(StringsCompiler, TheGameReadsWhatTheCompilerWrites) {
  std::vector<content::Problem> problems;
  const auto tables = content::ParseStrings(FixtureStrings(), "", problems);
  ASSERT_EQ(Listing(problems), "");
  const fs::path table = fs::temp_directory_path() / ("ta_strings_" + std::to_string(::getpid()) + ".tsv");
  std::string error;
  ASSERT_TRUE(content::WriteStringTable(tables, table.string(), error)) << error;
  engine::Localization localization;
  EXPECT_TRUE(localization.LoadStrings(table.string()));
  fs::remove(table);
  EXPECT_EQ(localization.Get("greeting"), "Hi!\nHow are you?");
  EXPECT_EQ(localization.Format("adRewardIn", {"3"}), "Reward in 3 s");
  localization.SelectLocale(1);
  EXPECT_EQ(localization.Get("greeting"), "Cześć!\nJak leci?");
  EXPECT_EQ(localization.Get("tagline"), "Wykuj coś nowego");
}

}  // namespace
