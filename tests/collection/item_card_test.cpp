// A collected entry opens its card: picture, name and description in the stored language and
// the recipe that makes it. A blank entry opens nothing; beside the card or back closes it.
#include "app/ScreenGeometry.h"
#include "game/collection/ItemCard.h"
#include "game/kit/SceneKit.h"
#include "tests/collection/CollectionFixture.h"
#include "tests/support/NameFit.h"

namespace collection_test {
namespace {

class ItemCardTest : public CollectionTest {
 protected:
  bool CardShown() { return Shown("itemCard"); }
  std::vector<std::string> RecipeNames() {
    std::vector<std::string> names;
    for (const char* slot : {"ingredient1", "ingredient2", "ingredient3"})
      if (Shown(slot)) names.push_back(Name(eng->FindAnywhere(slot)));
    return names;
  }
  void TapScreen(engine::Vec2 at) {
    eng->input.PointerDown(at);
    eng->Step();
    eng->input.PointerUp(at);
    eng->Step();
  }
};

TEST_F(ItemCardTest, ShowsTheDescriptionAndRecipeInTheStoredLanguage) {
  OpenCollection("pl", {"apple", "pie", "fire", "anchor"});
  Tap("letterS");
  Tap("pie");
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(TextOf("cardName"), "Szarlotka");
  EXPECT_EQ(TextOf("cardDesc"), "Jabłka upieczone w cieście.");
  EXPECT_EQ(eng->FindAnywhere("cardPicture")->GetComponent<engine::Image>()->sprite, "icons/pie");
  EXPECT_EQ(RecipeNames(), (std::vector<std::string>{"Jabłko", "Ogień", "Kotwica"}));
  EXPECT_FALSE(Shown("cardNoRecipe"));
  EXPECT_TRUE(Shown("plus2")) << "three ingredients, two plus signs";
}

// Three ingredients, their signs and the result stand inside the card, and every name the
// content has fits under its picture at the readable size.
TEST_F(ItemCardTest, AThreeIngredientRecipeFitsTheCardWithEveryNameReadable) {
  game_test::NameFitter fitter(*eng);
  ASSERT_TRUE(fitter.ok());
  OpenCollection("pl", {"apple", "pie", "fire", "anchor"});
  Tap("letterS");
  Tap("pie");
  ASSERT_TRUE(CardShown());
  Seconds(0.5f);
  engine::Rect card = app::ScreenRectOf(*eng->FindActive("cardBody"));
  for (const char* part :
       {"ingredient1", "plus1", "ingredient2", "plus2", "ingredient3", "equals", "recipeResult"}) {
    engine::GameObject* o = eng->FindActive(part);
    ASSERT_NE(o, nullptr) << part;
    engine::Rect r = app::ScreenRectOf(*o);
    EXPECT_GE(r.x, card.x) << part << " leaves the card";
    EXPECT_LE(r.x + r.w, card.x + card.w) << part << " leaves the card";
  }
  engine::GameObject* name = eng->FindActive("ingredient1")->FindDeep("name");
  fitter.ExpectEveryNameFits(*name->GetComponent<engine::Text>(), game::kit::kReadableTextSize,
                             "recipe name");
}

TEST_F(ItemCardTest, EnglishCardOfATwoIngredientRecipe) {
  OpenCollection("en", {"apple"});
  Tap("apple");
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(TextOf("cardDesc"), "A crisp fruit from the orchard.");
  EXPECT_EQ(RecipeNames(), (std::vector<std::string>{"Steam", "Earth"}));
  EXPECT_FALSE(Shown("plus2"));
  EXPECT_EQ(eng->FindAnywhere("ingredient1")->Find("picture")->GetComponent<engine::Image>()->sprite,
            "icons/steam");
}

TEST_F(ItemCardTest, AStartItemHasNoRecipeToShow) {
  OpenCollection("en", {"water"});
  Tap("letterW");
  Tap("water");
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(TextOf("cardDesc"), "Clear and wet.");
  EXPECT_FALSE(Shown("cardRecipe"));
  EXPECT_TRUE(Shown("cardNoRecipe"));
}

TEST_F(ItemCardTest, ABlankEntryOpensNoCard) {
  OpenCollection("en", {"apple"});
  Tap("anchor");
  Seconds(0.3f);
  EXPECT_FALSE(CardShown());
}

TEST_F(ItemCardTest, ATapBesideTheCardOrTheBackKeyClosesOnlyTheCard) {
  OpenCollection("en", {"apple"});
  Tap("apple");
  ASSERT_TRUE(CardShown());
  Seconds(0.2f);         // faded in: a card still faint takes no tap
  TapScreen({360, 30});  // above the card, on the dimmed layer
  Seconds(0.2f);
  EXPECT_FALSE(CardShown());

  Tap("apple");
  ASSERT_TRUE(CardShown());
  Seconds(0.2f);
  TapScreen({360, 640});  // on the card itself
  Seconds(0.2f);
  EXPECT_TRUE(CardShown()) << "a tap on the card keeps it";

  eng->input.BackKey();
  Seconds(0.3f);
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneCollection) << "back closed the card, not the scene";
}

}  // namespace
}  // namespace collection_test
