// The content validator: broken sources are refused with file and line; good ones pass.
#include <SDL.h>
#include <SDL_image.h>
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

// Validation runs even when parsing found problems, and its findings are added after the parser's.
// Tests that look at the first problem rely on that order.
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
  // The icons come from the build tree, so they must have been built before this test runs. The
  // fixture check above sets no picture folder.
  options.picturesDir = TA_BUILD_DIR "/content/icons";
  EXPECT_EQ(Listing(content::ValidateDir(TA_SOURCE_DIR "/content/db", options)), "");
}

// One edit to a fixture file and the problem it must cause. The content table and the string table
// further down share this type.
struct BrokenCase {
  const char* name;
  const char* file;                  // the fixture file to break
  // The text has to be long enough that its first occurrence is the intended one.
  const char* find;                  // its text to replace (first occurrence)
  const char* replace;               // what replaces it
  // Counted in the edited text, so lines that the replacement adds before the spot must be
  // included. It is 0 when a whole file is missing and there is no line to point at.
  int line;                          // where the problem must be reported
  const char* message;               // part of the message
  // Needed when an edit in one file shows up in another: a recipe changed in world2.txt can be
  // reported at the sandbox recipe that it contradicts.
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
    {"safe_ids", "safes.txt", "  3   2", "  4   2", 4, "1..N"},
    {"safe_on_no_map", "safes.txt", "  6   2        3      0     0\n",
     "  6   2        3      0     0\n  7   2        3      0     0\n", 8, "safe 7 belongs to world 2"},
    {"safe_on_another_worlds_map", "worlds.txt", "1,4", "1", 5, "safe 4 belongs to world 0", "safes.txt"},
    {"map_safe_not_in_safes", "worlds.txt", "3,6", "3,6,9", 5, "safe 9 is not in safes.txt"},
    {"world_numbered_out_of_order", "worlds.txt", "  1      world1.txt", "  5      world1.txt", 4,
     "numbered 0, 1, ... in row order: expected 1"},
    {"world_table_named_twice", "worlds.txt", "StartIconsSimply", "StartIconsEasy", 4,
     "table StartIconsEasy is named twice"},
    {"world_table_name_not_sql", "worlds.txt", "Level        StartIcons ", "Level;--     StartIcons ", 5,
     "\"Level;--\" is no table name"},
    {"world_table_short_row", "worlds.txt", "world0  canvasFinalSimply  1,4", "world0  1,4", 3, "eleven cells"},
    {"world_final_panel_unknown", "worlds.txt", "canvasFinal        3,6", "canvasTheEnd       3,6", 5,
     "Final is canvasFinalSimply or canvasFinal"},
    {"world_since_not_a_version", "worlds.txt", "3,6    0", "3,6    -1", 5, "Since is the content version"},
    {"world_source_missing", "worlds.txt", "world2.txt", "world9.txt", 0, "missing content file", "world9.txt"},
    {"world_source_disagrees", "world1.txt", "world 1", "world 2", 1, "this file is world 1 in worlds.txt"},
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
    {"one_item_twice_with_a_third", "world0.txt", "chocolatebox, ribbon -> gift",
     "chocolatebox, ribbon, ribbon -> gift", 6,
     "three ingredients with one twice make \"gift\" from chocolatebox, ribbon alone (the anvil matches "
     "sets): write chocolatebox, ribbon -> gift"},
    {"missing_description", "dictionary.txt", "gift | About gift. | O przedmiocie gift.\n", "", 22,
     "no description", "items.txt"},
};

// A suite of its own, because each instantiation feeds its cases to every TEST_P of the class it
// names, and the string cases use the same parameter type.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRefusedAtItsFileAndLine) {
  const BrokenCase& c = GetParam();
  content::SourceFiles files = FixtureFiles();
  // Unlike operator[], at() throws for a name that is not in the fixture, so a mistyped file in
  // the table cannot quietly create an empty one.
  std::string& text = files.at(c.file);
  const auto at = text.find(c.find);
  // Without this stop, a fixture edited later could leave a case with nothing to break, and
  // replace() would throw on npos instead of naming the text.
  ASSERT_NE(at, std::string::npos) << "fixture changed: " << c.find;
  text.replace(at, std::string(c.find).size(), c.replace);

  const auto problems = Check(files);
  const std::string expectedFile = c.reportedIn ? c.reportedIn : c.file;
  // File, line and message must all fit the same problem. Further problems are allowed, because
  // one broken line can lead to others: a recipe that no longer parses may leave its result
  // uncraftable.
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

// A world long enough to have a late game: the fixture's first level (two new recipes, a chain of
// two steps), then levels that each teach one recipe of fresh items (x6 + x7 -> x8 in level 2,
// ..., x30 + x31 -> x32 in level 10) up to `lastPlain`, then the levels a case adds.
content::SourceFiles LateGameFiles(const std::string& lateLevels, int lastPlain) {
  // The level numbers in `lateLevels` must go on from `lastPlain` + 1, since levels have to be
  // numbered 1..N without a gap. The plain levels up to 10 use items up to x32, so cases take x50
  // and above when they need an item that no earlier level has touched.
  content::SourceFiles files = FixtureFiles();
  // Makes x0 to x69, more than the cases use. Each item gets its own picture text and names and a
  // dictionary line, because shared pictures, shared Polish names and missing descriptions are
  // problems themselves and would spoil the count.
  for (int i = 0; i < 70; ++i) {
    const std::string x = "x" + std::to_string(i);
    // Appending relies on both files ending with a line break; otherwise the first new row would
    // run into the last old one.
    files.at("items.txt") += x + " | " + x + " | " + x + " | " + x + "\n";
    files.at("dictionary.txt") += x + " | About " + x + ". | O " + x + ".\n";
  }
  std::string& world = files.at("world0.txt");
  // Drops everything from level 2 to the end of the file, so only level 1 of the fixture remains.
  world.erase(world.find("level 2\n"));
  for (int level = 2; level <= lastPlain; ++level) {
    // Three item numbers per level keep the levels from sharing items: level 3 makes x11 from x9
    // and x10, level 4 makes x14 from x12 and x13. The late cases name these items directly, so
    // changing this formula breaks them.
    const auto x = [&](int k) { return "x" + std::to_string(3 * level + k); };
    world += "level " + std::to_string(level) + "\nitems " + x(0) + " " + x(1) + " [" + x(2) + "]\n" + x(0) +
             ", " + x(1) + " -> " + x(2) + "\n";
  }
  world += lateLevels;
  return files;
}

// One ending for the long world. A case is built so that it breaks a single rule, which lets the
// test demand exactly one problem.
struct LateGameCase {
  const char* name;
  const char* lateLevels;
  const char* message;  // part of the one problem expected; empty when the world is sound
  // A case that adds its own level 10 sets this to 9, or level 10 would be there twice.
  int lastPlain = 10;
};

// Levels 11 to 13 that each make x8 again and teach a chain of two new recipes.
#define TA_THREE_REHEARSALS                                                                            \
  "level 11\nitems x6 x7 x50 x51 x52 [x8] [x60] [x61]\nx6, x7 -> x8\nx50, x51 -> x60\nx60, x52 -> x61\n" \
  "level 12\nitems x6 x7 x53 x54 x55 [x8] [x62] [x63]\nx6, x7 -> x8\nx53, x54 -> x62\nx62, x55 -> x63\n" \
  "level 13\nitems x6 x7 x56 x57 x58 [x8] [x64] [x65]\nx6, x7 -> x8\nx56, x57 -> x64\nx64, x58 -> x65\n"

// At least half of a late level's crafts, rounded up, must be new. The first case has 4 crafts of
// which only x8 + x11 -> x52 is new: 1 is less than 2. The second has 2 new of 3, and half of 3
// rounds up to 2, so it passes. The two failing finales differ from level 11 in one measure each:
// chains of 2 steps against 3 with 3 new recipes in both, then 2 new recipes against 3 with chains
// of 2 in both. A tie is accepted, as the three equal rehearsal levels show.
const LateGameCase kLateGame[] = {
    {"rehearsing_level_from_11_on",
     "level 11\nitems x6 x7 x9 x10 x12 x13 [x8] [x11] [x14] [x52]\n"
     "x6, x7 -> x8\nx9, x10 -> x11\nx12, x13 -> x14\nx8, x11 -> x52\n"
     "level 12\nitems x53 x54 x56 [x55] [x57]\nx53, x54 -> x55\nx55, x56 -> x57\n",
     "level 11 makes 1 new recipe(s) in 4 crafts: from level 11 on at least 2 must be new to the world"},
    {"half_new_rounded_up_passes",
     "level 11\nitems x6 x7 x50 x51 x53 [x8] [x52] [x54]\nx6, x7 -> x8\nx50, x51 -> x52\nx52, x53 -> x54\n", ""},
    {"rehearsing_before_level_11_passes",
     "level 10\nitems x6 x7 x9 x10 x12 x13 [x8] [x11] [x14] [x52]\n"
     "x6, x7 -> x8\nx9, x10 -> x11\nx12, x13 -> x14\nx8, x11 -> x52\n"
     "level 11\nitems x53 x54 x56 [x55] [x57]\nx53, x54 -> x55\nx55, x56 -> x57\n",
     "", 9},
    {"step_in_a_fourth_level", TA_THREE_REHEARSALS,
     "level 13 crafts x6 + x7 -> x8, already a step in levels 2, 11, 12: a recipe is a step in at most three "
     "levels of a world; give \"x8\" as a start item"},
    {"replay_is_a_step_too",
     "level 11\nitems x6 x7 x50 x51 x52 [x8] [x60] [x61]\nx6, x7 -> x8\nx50, x51 -> x60\nx60, x52 -> x61\n"
     "level 12\nitems x6 x7 x53 x54 x55 [x8] [x62] [x63]\nx6, x7 -> x8\nx53, x54 -> x62\nx62, x55 -> x63\n"
     "level 13 reuses 2\n"
     "level 14\nitems x56 x57 x58 [x64] [x65]\nx56, x57 -> x64\nx64, x58 -> x65\n",
     "level 13 crafts x6 + x7 -> x8, already a step in levels 2, 11, 12"},
    {"finale_without_the_deepest_chain",
     "level 11\nitems x50 x51 x53 x55 [x52] [x54] [x56]\nx50, x51 -> x52\nx52, x53 -> x54\nx54, x55 -> x56\n"
     "level 12\nitems x57 x58 x60 x62 x63 [x59] [x61] [x64]\nx57, x58 -> x59\nx59, x60 -> x61\nx62, x63 -> x64\n",
     "level 12, the world's finale, has a chain of 2 step(s) but level 11 has 3: the finale needs the deepest "
     "chain"},
    {"finale_without_the_most_new_recipes",
     "level 11\nitems x50 x51 x53 x55 x56 [x52] [x54] [x57]\nx50, x51 -> x52\nx52, x53 -> x54\nx55, x56 -> x57\n"
     "level 12\nitems x58 x59 x61 [x60] [x62]\nx58, x59 -> x60\nx60, x61 -> x62\n",
     "level 12, the world's finale, makes 2 new recipe(s) but level 11 makes 3: the finale needs the most new "
     "recipes"},
    {"finale_deepest_with_most_new_passes",
     "level 11\nitems x50 x51 x53 x54 [x52] [x55]\nx50, x51 -> x52\nx53, x54 -> x55\n"
     "level 12\nitems x56 x57 x59 x61 [x58] [x60] [x62]\nx56, x57 -> x58\nx58, x59 -> x60\nx60, x61 -> x62\n",
     ""},
};
#undef TA_THREE_REHEARSALS

// The parameter type differs from the one of the broken cases, so this table needs its own suite.
class LateGame : public ::testing::TestWithParam<LateGameCase> {};

TEST_P(LateGame, TeachesMoreThanItRehearsesAndEndsOnAFinale) {
  const LateGameCase& c = GetParam();
  const auto problems = Check(LateGameFiles(c.lateLevels, c.lastPlain));
  // A sound world must give no problem of any kind, not just none about the late game.
  if (std::string(c.message).empty()) {
    EXPECT_EQ(Listing(problems), "");
    return;
  }
  // Stricter than the broken content test: one problem and no more, so a case that trips a second
  // rule by accident fails here. It also guards front(), which must not be called on an empty
  // list.
  ASSERT_EQ(problems.size(), 1u) << Listing(problems);
  EXPECT_EQ(problems.front().pos.file, "world0.txt");
  EXPECT_NE(problems.front().message.find(c.message), std::string::npos) << Listing(problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateGame, ::testing::ValuesIn(kLateGame),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validator, EveryItemNeedsAPicture) {
  // An existing but empty folder makes every item lack its picture, while the fixture itself stays
  // valid.
  const fs::path empty = fs::temp_directory_path() / ("ta_no_pictures_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  content::ValidateOptions options;
  options.picturesDir = empty.string();
  const auto problems = Check(FixtureFiles(), options);
  // Removed before the assertions, because a failed ASSERT leaves the test at once and would leave
  // the folder behind.
  fs::remove_all(empty);
  ASSERT_FALSE(problems.empty());
  // Water is on the first item row, so this also fixes that the problems follow the order of
  // items.txt.
  EXPECT_EQ(problems.front().ToString(), "items.txt:2: item \"water\" has no picture water.png");
}

// Every fixture item gets a picture of its own (a random quilt of colour blocks), but for two.
TEST(Validator, TwoNearlyTheSamePicturesAreRefusedByName) {
  const fs::path dir = fs::temp_directory_path() / ("ta_alike_pictures_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A fixed seed, so that a failure can be repeated with the same pictures.
  uint32_t seed = 12345;
  // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The top 8
  // bits give a value from 0 to 255; the low bits of such a generator repeat after a short cycle
  // and would make the quilts look alike.
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
  // Required by ParseItems but not examined: the Check calls below parse the same file again and
  // report its problems.
  std::vector<content::Problem> unused;
  for (const auto& item : content::ParseItems(FixtureFiles().at("items.txt"), "items.txt", unused)) {
    // 8 by 8 blocks of 16 pixels fill the 128 x 128 picture exactly. Large blocks of strong colour
    // keep the quilts far apart for the likeness check.
    SDL_Surface* quilt = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    for (int by = 0; by < 8; ++by) {
      for (int bx = 0; bx < 8; ++bx) {
        const SDL_Rect block{bx * 16, by * 16, 16, 16};
        SDL_FillRect(quilt, &block, SDL_MapRGBA(quilt->format, next(), next(), next(), 255));
      }
    }
    // The validator looks for a picture by the item's label, so water needs water.png.
    IMG_SavePNG(quilt, (dir / (item.label + ".png")).c_str());
    SDL_FreeSurface(quilt);
  }
  content::ValidateOptions options;
  options.picturesDir = dir.string();
  // The control run, with a quilt for every item. It must find nothing, or the problem found after
  // the two copies could not be put down to them.
  const auto different = Check(FixtureFiles(), options);
  // The quilt for milk is already there, and without overwrite_existing copy_file would report an
  // error instead of replacing it. The same goes for honey.
  fs::copy_file(TA_SOURCE_DIR "/tests/fixtures/pictures/cup_with_milk.png", dir / "milk.png",
                fs::copy_options::overwrite_existing);
  fs::copy_file(TA_SOURCE_DIR "/tests/fixtures/pictures/cup_with_cake.png", dir / "honey.png",
                fs::copy_options::overwrite_existing);
  const auto alike = Check(FixtureFiles(), options);
  fs::remove_all(dir);

  EXPECT_EQ(Listing(different), "");
  ASSERT_EQ(alike.size(), 1u) << Listing(alike);
  EXPECT_EQ(alike.front().pos.line, 16);
  // The searched text stops right after the line number, so the rest of the message may change
  // freely.
  EXPECT_NE(alike.front().message.find("item \"honey\" has nearly the same picture as \"milk\" (line 15"),
            std::string::npos)
      << alike.front().message;
}

content::SourceFiles FixtureStrings() {
  content::SourceFiles files;
  std::vector<content::Problem> problems;
  EXPECT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/strings", files, problems));
  return files;
}

// The counterpart of Check for the string tables: parser findings first, then those of the
// validator.
std::vector<content::Problem> CheckStrings(const content::SourceFiles& files) {
  std::vector<content::Problem> problems;
  const auto tables = content::ParseStrings(files, "", problems);
  for (auto& problem : content::ValidateStrings(tables)) problems.push_back(problem);
  return problems;
}

TEST(StringsValidator, FixtureAndShippedTextsPass) {
  EXPECT_EQ(Listing(CheckStrings(FixtureStrings())), "");
  // The shipped texts are read from the source tree, so a translation that lacks a key fails this
  // test.
  EXPECT_EQ(Listing(content::ValidateStringsDir(TA_SOURCE_DIR "/content/strings")), "");
}

const BrokenCase kBrokenStrings[] = {
    {"missing_polish_key", "pl.txt", "continue = Graj dalej\n", "", 3,
     "\"continue\" has no pl text in pl.txt", "en.txt"},
    {"key_only_in_polish", "pl.txt", "tagline", "tagl1ne", 2, "\"tagl1ne\" has no en text in en.txt"},
    {"key_twice", "en.txt", "continue = Continue\n", "continue = Continue\ncontinue = Go on\n", 4,
     "already defined on line 3"},
    {"no_equals", "pl.txt", "continue = Graj dalej", "continue Graj dalej", 3, "expected \"key = text\""},
    {"empty_text", "pl.txt", "= Graj dalej", "=", 3, "\"continue\" has no text"},
    {"number_mark_lost", "pl.txt", "Nagroda za {0} s", "Nagroda za chwilę", 5, "but en.txt:5 uses {0}"},
};

// Separate from BrokenContent, since these edits apply to the string files and go through
// CheckStrings.
class BrokenStrings : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStrings, AreRefusedAtTheirFileAndLine) {
  const BrokenCase& c = GetParam();
  content::SourceFiles files = FixtureStrings();
  std::string& text = files.at(c.file);
  const auto at = text.find(c.find);
  // A text that is gone from the fixture has to stop the case here, before npos reaches replace().
  ASSERT_NE(at, std::string::npos) << "fixture changed: " << c.find;
  text.replace(at, std::string(c.find).size(), c.replace);

  const auto problems = CheckStrings(files);
  const std::string expectedFile = c.reportedIn ? c.reportedIn : c.file;
  // As with the content cases, one problem must match in file, line and message, and others may
  // stand beside it.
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
  // These three bytes are the UTF-8 byte order mark. If the parser did not skip them, they would
  // stick to the text of the first line.
  files.at("pl.txt").insert(0, "\xEF\xBB\xBF");
  EXPECT_EQ(Listing(CheckStrings(files)), "");
}

TEST(StringsValidator, WithoutTheEnglishTextsNothingCanBeChecked) {
  content::SourceFiles files = FixtureStrings();
  files.erase("en.txt");
  const auto problems = CheckStrings(files);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front().ToString(), "en.txt:0: missing the English texts, which every language is checked against");
}

// A language is its file: a third one is checked like the others and becomes a locale.
TEST(StringsCompiler, AThirdLanguageFileIsAThirdLocale) {
  content::SourceFiles files = FixtureStrings();
  // Lacks "continue" on purpose. Nothing registers the language: adding the file to the map is
  // enough to have it checked.
  files["de.txt"] = "language = Deutsch\ntagline = Schmiede etwas Neues\n";
  std::vector<content::Problem> problems;
  const auto tables = content::ParseStrings(files, "", problems);
  const auto missing = content::ValidateStrings(tables);
  ASSERT_FALSE(missing.empty());
  EXPECT_EQ(missing.front().ToString(), "en.txt:3: \"continue\" has no de text in de.txt");

  // A copy of the English file is complete by definition. It also brings the English language name
  // along, which is why the list at the end has "de:English".
  files["de.txt"] = files.at("en.txt");
  const auto full = content::ParseStrings(files, "", problems);
  // `problems` still holds the findings of the first parse too. Being empty shows that an
  // incomplete language is no parse error, and that only ValidateStrings notices the gap.
  ASSERT_EQ(Listing(problems) + Listing(content::ValidateStrings(full)), "");
  const fs::path table = fs::temp_directory_path() / ("ta_strings_de_" + std::to_string(::getpid()) + ".tsv");
  std::string error;
  ASSERT_TRUE(content::WriteStringTable(full, table.string(), error)) << error;
  engine::Localization localization;
  EXPECT_TRUE(localization.LoadStrings(table.string()));
  // The table may go once it is loaded, since only the loaded object is asked from here on.
  fs::remove(table);
  std::vector<std::string> codes;
  for (const engine::Locale& locale : localization.AvailableLocales()) codes.push_back(locale.code + ":" + locale.name);
  // English comes first although "de" sorts before it, and the others follow by code. A locale's
  // index therefore depends on which languages exist: Polish is 2 here.
  EXPECT_EQ(codes, (std::vector<std::string>{"en:English", "de:English", "pl:Polski"}));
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
  // Deleted before the first text is read, so LoadStrings must have taken everything into memory.
  fs::remove(table);
  // No locale has been selected yet, so English is the default. The line break inside the text has
  // to survive the trip through the table file.
  EXPECT_EQ(localization.Get("greeting"), "Hi!\nHow are you?");
  // The argument "3" takes the place of {0}.
  EXPECT_EQ(localization.Format("adRewardIn", {"3"}), "Reward in 3 s");
  // With just the two fixture languages, index 1 is Polish. The same object must switch its texts
  // without loading the table again, and the accented letters must come through unchanged.
  localization.SelectLocale(1);
  EXPECT_EQ(localization.Get("greeting"), "Cześć!\nJak leci?");
  EXPECT_EQ(localization.Get("tagline"), "Wykuj coś nowego");
}

}  // namespace
