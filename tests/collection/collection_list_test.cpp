// The collection lists a letter's items by the database's own matching and order, in the
// stored language, collected ones with their picture and the others with the blank.
#include <cmath>
#include <set>

#include "engine/ui/RecyclingList.h"
#include "game/collection/CollectionLetters.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

using Labels = std::vector<std::string>;

TEST_F(CollectionTest, OpensOnATheCollectedWithTheirPictureTheOthersBlankWithTheirName) {
  OpenCollection("en", {"apple", "air"});
  EXPECT_EQ(TextOf("letterHeading"), "A");
  // The order follows the shown names, not the labels: "pie" is named "Apple pie" and comes after
  // "Apple", and lower-case "avocado" comes last.
  EXPECT_EQ(Listed(), (Labels{"air", "anchor", "apple", "pie", "avocado"}));
  ASSERT_NE(Cell("apple"), nullptr);
  EXPECT_EQ(Picture(Cell("apple")), "icons/apple");
  EXPECT_EQ(Name(Cell("apple")), "Apple");
  EXPECT_EQ(Picture(Cell("anchor")), "game/blank");
  EXPECT_EQ(Name(Cell("anchor")), "Anchor") << "an item not found yet still shows its name";
  EXPECT_EQ(ShownCells().size(), 5u);
}

// The buttons are built from the first letters of the names in use, so switching the language in
// the settings must both remove letters and add them.
TEST_F(CollectionTest, OnlyTheLettersOfTheLanguageInUseHaveButtons) {
  OpenCollection("en");
  for (const char* polish : {"letterŁ", "letterŚ"}) EXPECT_FALSE(Shown(polish)) << polish << " in English";
  EXPECT_TRUE(Shown("letterB")) << "Boat";
  Tap("btnCollectionSettings");
  // The settings fade in; the wait lets them finish before the language button is tapped.
  Seconds(0.2f);
  Tap("btnLangPL");
  Tap("btnSettingsClose");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("letterB")) << "no Polish name begins with B";
  Tap("letterŁ");
  EXPECT_EQ(TextOf("letterHeading"), "Ł");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Łódka"});
  EXPECT_FALSE(Shown("emptyText"));
}

// One row of the table below: the stored language, the letter to tap, and the labels and names
// expected in the same order, so that labels[i] belongs to names[i].
struct LanguageCase {
  const char* lang;
  const char* letter;
  Labels labels;
  std::vector<std::string> names;
};

// Joins the game fixture with a test parameter, so each case boots its own game on its own stored
// language.
class CollectionLanguage : public CollectionTest, public ::testing::WithParamInterface<LanguageCase> {};

// "pl" matches, orders and shows the Polish column; "en" and the unchosen "-" the English one.
// English order is byte order (upper case before lower case); Polish is in its alphabet.
TEST_P(CollectionLanguage, TheStoredLanguageChoosesTheColumn) {
  const LanguageCase& c = GetParam();
  OpenCollection(c.lang);
  Tap(std::string("letter") + c.letter);
  EXPECT_EQ(Listed(), c.labels);
  EXPECT_EQ(ListedNames(), c.names);
}

// The Polish "L" case also shows that "Łódka" is not listed under L, and that "Lawa" precedes
// "Lód" because a comes before ó.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionLanguage,
                         ::testing::Values(LanguageCase{"en",
                                                        "A",
                                                        {"air", "anchor", "apple", "pie", "avocado"},
                                                        {"Air", "Anchor", "Apple", "Apple pie", "avocado"}},
                                           LanguageCase{"-",
                                                        "A",
                                                        {"air", "anchor", "apple", "pie", "avocado"},
                                                        {"Air", "Anchor", "Apple", "Apple pie", "avocado"}},
                                           LanguageCase{"pl", "A", {"avocado"}, {"Awokado"}},
                                           LanguageCase{"pl", "L", {"lava", "ice"}, {"Lawa", "Lód"}},
                                           LanguageCase{"en",
                                                        "S",
                                                        {"snow", "spoon", "steam", "stone"},
                                                        {"Snow", "Spoon", "Steam", "Stone"}}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "-"
                           // needs a word in its place. The index keeps repeated languages apart:
                           // en_0, unchosen_1, pl_2, pl_3, en_4. The comparison goes through
                           // std::string because comparing two char pointers would compare
                           // addresses.
                           std::string lang =
                               info.param.lang == std::string("-") ? "unchosen" : info.param.lang;
                           return lang + "_" + std::to_string(info.index);
                         });

// Byte order would list "Muzeum" before "Mąka" and "Szpital" before "Sól" and "Słoik".
TEST_F(CollectionTest, PolishNamesFollowThePolishAlphabet) {
  OpenScene(game::kSceneCollection, [](game::BootScene& b) {
    b.DBSetLanguage("pl");
    // The rows go in before the scene is built, so the letter buttons and lists include them. Only
    // "flour" is inserted as collected, which the picture checks at the end rely on.
    b.dbManager.Execute(
        "INSERT INTO Collection (Id, Label, Label_en, Label_pl, IsCollected) VALUES "
        "(18, 'museum', 'Museum', 'Muzeum', 0), (19, 'flour', 'Flour', 'Mąka', 1), "
        "(20, 'hammer', 'Hammer', 'Młotek', 0), (21, 'hospital', 'Hospital', 'Szpital', 0), "
        "(22, 'salt', 'Salt', 'Sól', 0), (23, 'jar', 'Jar', 'Słoik', 0), (24, 'sun', 'Sun', 'Słońce', 0), "
        "(25, 'iceskates', 'Ice skates', 'Łyżwy', 0)");
  });
  // Each list is decided by letters that byte order misplaces. Under M the second letters run ą,
  // ł, u; under S they run ł, ó, z, then "Słoik" precedes "Słońce" because i comes before ń.
  const struct {
    const char* letter;
    std::vector<std::string> names;
  } cases[] = {{"M", {"Mąka", "Młotek", "Muzeum"}},
               {"S", {"Słoik", "Słońce", "Sól", "Szarlotka", "Szpital"}},
               {"Ł", {"Łódka", "Łyżwy"}}};
  for (const auto& c : cases) {
    Tap(std::string("letter") + c.letter);
    EXPECT_EQ(ListedNames(), c.names) << c.letter;
  }
  // Sorting moves entries away from the order they were inserted in, so the collected state must
  // move with its entry: "flour" was inserted after "museum" but is listed before it.
  Tap("letterM");
  EXPECT_EQ(Picture(Cell("flour")), "icons/flour") << "the reordered entries keep their own pictures";
  EXPECT_EQ(Picture(Cell("museum")), "game/blank");
}

TEST_F(CollectionTest, ASCIILettersMatchEitherCaseOtherLettersOnlyTheirOwn) {
  OpenCollection("pl");
  Tap("letterŁ");
  EXPECT_EQ(Listed(), Labels{"boat"}) << "\"łyżka\" begins with a lower-case ł";
  // Lower-case ł has a button of its own, since only ASCII letters are folded to upper case.
  Tap("letterł");
  EXPECT_EQ(Listed(), Labels{"spoon"});
  Tap("letterŚ");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Śnieg"});
}

// Collected state belongs to the label. Two items are named "Bat", and collecting "bat" must leave
// "cricketbat" blank.
TEST_F(CollectionTest, EqualNamesWithDifferentLabelsAreCollectedApart) {
  OpenCollection("en", {"bat"});
  Tap("letterB");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bat", "Bat", "Boat"}));
  EXPECT_EQ(Picture(Cell("bat")), "icons/bat");
  EXPECT_EQ(Picture(Cell("cricketbat")), "game/blank");
}

TEST_F(CollectionTest, TappingTheSameLetterAgainRebuildsTheSameListWithoutDuplicates) {
  OpenCollection("en", {"apple"});
  const Labels first = Listed();
  Tap("letterA");
  Tap("letterA");
  EXPECT_EQ(Listed(), first);
  std::set<std::string> names;
  // insert().second is false for a name already in the set, so a cell left over from an earlier
  // build fails here; the size check then catches missing cells.
  for (engine::GameObject* cell : ShownCells()) EXPECT_TRUE(names.insert(cell->name).second) << cell->name;
  EXPECT_EQ(names.size(), first.size());
}

TEST_F(CollectionTest, AChangedLanguageShowsAtTheNextBuild) {
  OpenCollection("en");
  // Writing the language straight to the database rebuilds nothing, unlike the settings button in
  // the next test; the new names wait for the next tap on a letter.
  boot().DBSetLanguage("pl");
  EXPECT_EQ(Name(Cell("apple")), "Apple") << "the list shown keeps its names";
  Tap("letterA");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Awokado"});
}

TEST_F(CollectionTest, SwitchingTheLanguageInItsSettingsListsTheLetterAgain) {
  OpenCollection("en", {"apple"});
  Tap("btnCollectionSettings");
  Seconds(0.2f);
  Tap("btnLangPL");
  EXPECT_EQ(TextOf("letterHeading"), "A");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Awokado"}) << "the Polish names of the same letter";
  EXPECT_EQ(TextOf("collectionTitle"), "Kolekcja");
}

TEST_F(CollectionTest, OnlyTheRowsInViewExistAsObjects) {
  // Every English name begins with Z: 17 items, 6 rows, a 640-unit window.
  OpenScene(game::kSceneCollection, [](game::BootScene& b) {
    b.DBSetLanguage("en");
    // In SQL || joins strings, so "air" becomes "Zair" and all items fall under one letter in the
    // order of their labels.
    b.dbManager.Execute("UPDATE Collection SET Label_en = 'Z' || Label");
  });
  Tap("letterZ");
  ASSERT_EQ(Listed().size(), 17u);
  engine::RecyclingList* rows = grid().list();
  // Seventeen items at three to a row fill five rows and leave two items for a sixth.
  EXPECT_EQ(rows->count(), 6);
  // What the window shows, plus one row coming into view.
  const auto pool = static_cast<size_t>(std::ceil(640 / rows->itemLength)) + 1;
  EXPECT_EQ(rows->views().size(), pool);
  // With a pool of six or more, every row would have its own view and the checks on recycling
  // below would prove nothing.
  ASSERT_LT(pool, 6u);
  // "Zwater" sorts last, so its row is out of view and no cell has been bound to it yet.
  EXPECT_EQ(Cell("water"), nullptr);

  rows->scrollView()->SetVerticalNormalizedPosition(0);  // the end of the list
  Frames(2);
  EXPECT_EQ(rows->views().size(), pool);
  EXPECT_NE(Cell("water"), nullptr) << "the last entry (\"Zwater\") is bound once scrolled to";
  EXPECT_EQ(Cell("air"), nullptr) << "the first row's view serves another row";
}

TEST_F(CollectionTest, TheBackKeyReturnsToTheMenuOnAndroidOnly) {
  OpenCollection("en");
  eng->application.platform = engine::Platform::Desktop;
  eng->input.BackKey();
  // As many frames as the Android half gets, so a scene load started by mistake would have time to
  // show.
  Frames(10);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneCollection);

  eng->application.platform = engine::Platform::Android;
  eng->input.BackKey();
  Frames(10);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
}

TEST(CollectionLetters, FirstLettersInAlphabetOrderWithASCIIFoldedToUpperCase) {
  EXPECT_EQ(game::FirstLetter("avocado"), "A");
  EXPECT_EQ(game::FirstLetter("Łódka"), "Ł");
  EXPECT_EQ(game::FirstLetter("łyżka"), "ł");
  // An empty name yields no letter, and therefore no button.
  EXPECT_EQ(game::FirstLetter(""), "");
  // Twelve names give eleven letters, because "apple" and "Anchor" share A. Ł and ł stay separate
  // with the capital first, and Ö, which the Polish alphabet lacks, goes after Ż.
  EXPECT_EQ(
      game::LettersOf({"Śnieg", "Zebra", "łyżka", "Łódka", "Lawa", "apple", "Anchor", "Ćma", "Cat", "Żaba",
                       "Źdźbło", "Ölfass"}),
      (std::vector<std::string>{"A", "C", "Ć", "L", "Ł", "ł", "Ś", "Z", "Ź", "Ż", "Ö"}));
}

}  // namespace
}  // namespace collection_test
