// The database the build ships, read back: the invariants the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Localization.h"
#include "game/database/ContentPaths.h"
#include "game/database/WorldTable.h"
#include "game/level/TutorialTable.h"
#include "tools/report/ShippedContent.h"

namespace {

namespace fs = std::filesystem;

// Checks the built content against itself. The suite reads the database once into a shared
// snapshot, and most tests compare parts of that snapshot: levels with their recipes and
// tutorials, the sandbox with its start items, the collection with the level labels. The world and
// language tests also parse the world table or the string table, and several tests look for the
// image files that the data names. Nothing here writes to the snapshot, so the tests can run in
// any order.
const fs::path kContent = TA_BUILD_DIR "/content";

class ShippedContent : public ::testing::Test {
 protected:
  // Runs once before the first test, so the database is read a single time. A failure is only
  // remembered here; SetUp reports it in each test.
  static void SetUpTestSuite() {
    std::string error;
    loaded = report::ReadShipped((kContent / "db/game.db").string(), shipped, error);
    if (!loaded) loadError = error;
  }
  // A fatal failure in SetUp keeps the test body from running, so the tests may index
  // shipped.worlds without first asking whether the read worked.
  void SetUp() override { ASSERT_TRUE(loaded) << loadError; }
  static report::Shipped shipped;
  static bool loaded;
  static std::string loadError;
};
report::Shipped ShippedContent::shipped;
bool ShippedContent::loaded = false;
std::string ShippedContent::loadError;

TEST_F(ShippedContent, EveryLevelIsSolvableFromItsStartItems) {
  // One entry per world, in the order of shipped.worlds. Adding or removing a level means changing
  // its number here.
  const size_t expectedLevels[3] = {30, 30, 40};
  for (size_t w = 0; w < 3; ++w) {
    const report::World& world = shipped.worlds[w];
    EXPECT_EQ(world.levels.size(), expectedLevels[w]) << world.levelTable;
    for (size_t i = 0; i < world.levels.size(); ++i) {
      const report::LevelSet& level = world.levels[i];
      std::string where = world.levelTable + " level " + std::to_string(level.levelId);
      // Ids count up from 1 without gaps or repeats: the level at index 4 must have id 5. The
      // tutorial test relies on this when it takes levels[e.level - 1].
      EXPECT_EQ(level.levelId, static_cast<int>(i) + 1) << where;
      EXPECT_GE(level.items.size(), 1u) << where;
      EXPECT_LE(level.items.size(), 16u) << where;
      EXPECT_FALSE(level.recipes.empty()) << where;
      // Holds the items that can be made from the start items with this level's own recipes, so an
      // item whose chain is broken is missing from it.
      auto reachable = report::CraftDepths(level.start, level.recipes);
      for (const std::string& item : level.items) EXPECT_TRUE(reachable.count(item)) << where << ": " << item;
      for (const report::Recipe& r : level.recipes) {
        EXPECT_FALSE(level.start.count(r.result)) << where << ": " << r.result << " is there from the start";
        // The other half of the check above: reachability finds items that no chain makes, this
        // finds recipes whose result is not among the level's items.
        EXPECT_TRUE(std::count(level.items.begin(), level.items.end(), r.result))
            << where << ": " << r.result;
        EXPECT_TRUE(r.ingredients.size() == 2 || r.ingredients.size() == 3) << where;
      }
    }
  }
}

TEST_F(ShippedContent, TutorialLevelsMatchTheirHandsAndResults) {
  const struct {
    // World is an index from 0, level is the number from 1, and items is the size of the whole
    // set, start items included.
    int world, level;
    size_t items;
    std::string result;
  } expected[] = {{0, 1, 8, "chocolatebox"}, {1, 1, 8, "steam"},    {1, 2, 5, "notebook"},
                  {2, 1, 8, "steam"},        {2, 2, 5, "marriage"}, {2, 3, 7, "cinema"}};
  for (const auto& e : expected) {
    const report::LevelSet& level = shipped.worlds[e.world].levels[e.level - 1];
    std::string where = "world " + std::to_string(e.world) + " level " + std::to_string(e.level);
    std::optional<game::TutorialLevel> tutorial = game::FindTutorial(e.world, e.level);
    ASSERT_TRUE(tutorial) << where;
    EXPECT_EQ(level.items.size(), e.items) << where;
    // A set of 8 must have 6 start items and a set of 5 must have 3, which leaves two to craft.
    EXPECT_EQ(level.items.size() - level.start.size(), 2u) << where << ": two items to craft";
    auto slot = [&](const std::string& label) {
      // Position of the label in the level's item order, from 0. A label that is absent gives
      // items.size(), for example 8 in a set of eight, which matches none of the slots expected
      // below.
      return std::find(level.items.begin(), level.items.end(), label) - level.items.begin();
    };
    std::vector<std::string> dragged;
    for (const std::string& item : tutorial->items)
      if (!item.empty()) dragged.push_back(item);
    // The set's size picks the layout to check: 8 and 5 look up the tutorial's own items, while 7
    // is the cinema level alone and names its three ingredients.
    if (e.items == 8) {
      EXPECT_EQ(slot(dragged[0]), 4) << where;
      EXPECT_EQ(slot(dragged[1]), 2) << where;
    } else if (e.items == 5) {
      EXPECT_EQ(slot(dragged[0]), 0) << where;
    } else {
      EXPECT_EQ(slot("movie"), 0);
      EXPECT_EQ(slot("ticket"), 4);
      EXPECT_EQ(slot("popcorn"), 5);
    }
    // The dragged items make the tutorial's result with the level's first matching recipe.
    std::set<std::string> onAnvil(dragged.begin(), dragged.end());
    // Comparing as sets ignores the order of the ingredients and also repeats: a recipe of page
    // and page becomes {page} and matches a tutorial that drags only page.
    auto match = std::find_if(level.recipes.begin(), level.recipes.end(), [&](const report::Recipe& r) {
      return std::set<std::string>(r.ingredients.begin(), r.ingredients.end()) == onAnvil;
    });
    // Must stay fatal, since the next line dereferences the iterator.
    ASSERT_NE(match, level.recipes.end()) << where;
    EXPECT_EQ(match->result, e.result) << where;
  }
}

TEST_F(ShippedContent, SandboxItemsAreAllReachableFromTheStart) {
  EXPECT_GE(shipped.sandboxItems.size(), 120u);
  EXPECT_GE(shipped.sandboxRecipes.size(), 180u);
  EXPECT_EQ(shipped.sandboxStart, (std::set<std::string>{"water", "fire", "earth", "air"}));
  auto reachable = report::CraftDepths(shipped.sandboxStart, shipped.sandboxRecipes);
  // A set makes the ingredient lookups below quick. An ingredient outside the sandbox's own items
  // could never be put together by the player.
  std::set<std::string> items(shipped.sandboxItems.begin(), shipped.sandboxItems.end());
  for (const std::string& item : shipped.sandboxItems) EXPECT_TRUE(reachable.count(item)) << item;
  for (const report::Recipe& r : shipped.sandboxRecipes) {
    // The start pair test builds its keys from exactly two ingredients, so a third one would go
    // unseen there.
    EXPECT_EQ(r.ingredients.size(), 2u) << r.result;
    for (const std::string& i : r.ingredients) EXPECT_TRUE(items.count(i)) << i;
  }
}

// A player who learns a recipe in one level meets something new in every later one, and
// the chains grow longer towards the end of each world.
TEST_F(ShippedContent, EveryLevelTeachesAndEachWorldEndsDeeper) {
  for (const report::World& world : shipped.worlds) {
    const auto figures = report::WorldFigures(world);
    // Nine levels give thirds of at least three, enough for the comparison of the two ends to mean
    // something.
    ASSERT_GE(figures.size(), 9u) << world.levelTable;
    for (const report::LevelFigures& f : figures)
      EXPECT_GE(f.newRecipes, 1) << world.levelTable << " level " << f.levelId;
    // Rounds down: 30 levels give thirds of 10, 40 give 13. The levels left in the middle are not
    // compared.
    const size_t third = figures.size() / 3;
    double early = 0, late = 0;
    int deepestLate = 0;
    // Walks in from both ends at once. With 30 levels, i = 0 adds index 0 to early and index 29 to
    // late, and i = 9 adds indexes 9 and 20.
    for (size_t i = 0; i < third; ++i) {
      early += figures[i].depth;
      late += figures[figures.size() - 1 - i].depth;
      if (i < 5) deepestLate = std::max(deepestLate, figures[figures.size() - 1 - i].depth);
    }
    // Both sums cover the same number of levels, so adding third asks for one more step per level.
    // With thirds of 10 and an early sum of 20, late must be above 30.
    EXPECT_GT(late, early + third) << world.levelTable << ": the last third is deeper by a step on average";
    EXPECT_GE(deepestLate, 5) << world.levelTable << ": one of the last five levels has a chain of five";
  }
}

// The sandbox's first tries all discover something, and few discoveries lead nowhere.
TEST_F(ShippedContent, SandboxStartPairsAllCraftAndFewItemsAreDeadEnds) {
  std::set<std::string> pairs;
  for (const report::Recipe& r : shipped.sandboxRecipes) {
    // Sorting a copy gives a pair one key whichever way round the recipe lists it: water and fire
    // become "fire,water". The loop below looks pairs up in that same order.
    std::vector<std::string> key = r.ingredients;
    std::sort(key.begin(), key.end());
    pairs.insert(key[0] + "," + key[1]);
  }
  for (const std::string& a : shipped.sandboxStart)
    for (const std::string& b : shipped.sandboxStart)
      if (a <= b) {
        // The a <= b condition takes each pair once and keeps an item with itself, so the four
        // start items give ten pairs, "fire,fire" among them.
        EXPECT_TRUE(pairs.count(a + "," + b)) << a << " + " << b << " makes nothing";
      }
  const auto dead = report::SandboxDeadEnds(shipped);
  // Multiplying instead of dividing avoids rounding: at most a fifth may be dead ends, so 120
  // items allow 24.
  EXPECT_LE(dead.size() * 5, shipped.sandboxItems.size()) << dead.size() << " dead ends";
}

TEST_F(ShippedContent, CollectionHoldsEveryLevelLabelOnce) {
  std::set<std::string> levelLabels;
  for (const report::World& world : shipped.worlds)
    for (const report::LevelSet& level : world.levels)
      levelLabels.insert(level.items.begin(), level.items.end());
  std::set<std::string> collection(shipped.collection.begin(), shipped.collection.end());
  // The set drops repeats, so a smaller size means that a label was listed twice. The comparison
  // below could not show that, as it sees only the sets.
  EXPECT_EQ(collection.size(), shipped.collection.size()) << "no label twice";
  EXPECT_EQ(collection, levelLabels);
}

// A world's row names what the menu shows of it: its name in every language and its art.
TEST_F(ShippedContent, EveryWorldHasItsNameInEveryLanguageAndItsMapAndCard) {
  // Opened as binary so that the parser gets the bytes exactly as they are on disk, line ends
  // included.
  std::ifstream in(kContent / "db" / std::string(game::kWorldTableFile), std::ios::binary);
  std::ostringstream table;
  table << in.rdbuf();
  std::vector<game::WorldTableProblem> problems;
  const std::vector<game::World> worlds = game::ParseWorldTable(table.str(), problems);
  ASSERT_TRUE(problems.empty()) << problems.front().message;
  ASSERT_EQ(worlds.size(), shipped.worlds.size());
  engine::Localization texts;
  ASSERT_TRUE(texts.LoadStrings((kContent / "strings" / "strings.tsv").string()));
  for (const game::World& world : worlds) {
    SCOPED_TRACE(world.file);
    // Getting the key itself back counts as a missing translation, so a name must differ from its
    // key in each language.
    for (int locale = 0; locale < static_cast<int>(texts.AvailableLocales().size()); ++locale)
      EXPECT_NE(texts.GetIn(world.name, locale), world.name) << texts.AvailableLocales()[locale].code;
    EXPECT_TRUE(fs::is_regular_file(kContent / (world.map + ".png"))) << world.map;
    EXPECT_TRUE(fs::is_regular_file(kContent / (world.card + ".png"))) << world.card;
  }
}

// A language is its string table plus the flag its settings button shows.
TEST_F(ShippedContent, EveryLanguageHasItsFlag) {
  engine::Localization texts;
  ASSERT_TRUE(texts.LoadStrings((kContent / "strings" / "strings.tsv").string()));
  // Without this an empty list of languages would pass, as the loop would check nothing.
  ASSERT_FALSE(texts.AvailableLocales().empty());
  for (const auto& locale : texts.AvailableLocales())
    EXPECT_TRUE(fs::is_regular_file(kContent / ("ui/flag_" + locale.code + ".png"))) << locale.code;
}

TEST_F(ShippedContent, EveryLabelHasAPicture) {
  // Pictures are found by label, not by the English name: the label steam needs icons/steam.png.
  for (const auto& [label, name] : shipped.englishNames) {
    EXPECT_TRUE(fs::is_regular_file(kContent / "icons" / (label + ".png"))) << label;
    EXPECT_FALSE(name.empty()) << label;
  }
}

}  // namespace
