// Paid hints and the recipe book in the running sandbox: which recipe a hint shows, what
// it costs and refuses, the book's rows and cells, and closing the hint panel.
#include "engine/Engine.h"
#include "game/sandbox/SandboxItemVertical.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

// Every test opens the sandbox first, because the panel accessors go through the running manager.
// Coins, discoveries and recipes are set in the callback given to OpenSandbox, so the scene starts
// with them already in the database.
class Hints : public SandboxTest {
 protected:
  engine::GameObject* HintPanel() { return sm().canvasHint->gameObject(); }
  engine::GameObject* BookPanel() { return sm().canvasBook->gameObject(); }
  // Looks the list up by name among the active objects, so call it after OpenBook.
  engine::RecyclingList* BookList() {
    return eng->FindActive("scrollViewBook")->GetComponent<engine::RecyclingList>();
  }
  // Opens the book and waits for its rows.
  void OpenBook() {
    Tap("btnBook");
    Seconds(0.3f);
  }
  // Null when the list holds no view for that row. A recipe's cell is at row index / 3 and column
  // index % 3.
  game::SandboxItemVertical* Row(int index) {
    engine::GameObject* view = BookList()->ViewFor(index);
    return view ? view->GetComponent<game::SandboxItemVertical>() : nullptr;
  }
  // Press and release get a frame each, at a point read once, so both land on the same spot even
  // if the object moves.
  void TapAt(engine::GameObject* o) {
    engine::Vec2 at = ScreenOf(o);
    eng->input.PointerDown(at);
    eng->Step();
    eng->input.PointerUp(at);
    eng->Step();
  }
  // The icons start apart, and the wait lets their own contact windows run out, so only the drop
  // can start a craft.
  void Drop(const std::string& dropped, const std::string& onto) {
    engine::GameObject* target = sm().CreateIcon(onto, {0, 1});
    engine::GameObject* icon = sm().CreateIcon(dropped, {-1.5f, 2.5f});
    Seconds(0.2f);
    DropOnto(icon, target);
  }
};

TEST_F(Hints, TheHintShowsTheFirstIngredientOfTheStoredPairFirst) {
  OpenSandbox([&](game::BootScene&) {
    SetLanguage("en");
    SetCoins(100);
    Discover(2);  // water, then fire
    // Water comes before fire by Id, so only a reversed pair can show that the hint follows the
    // stored order.
    Sql("UPDATE ConnectionsSandbox SET Connection = 'fire,water' WHERE Connection = 'water,fire'");
  });
  Tap("btnHint");
  ASSERT_TRUE(HintPanel()->activeSelf());
  EXPECT_EQ(sm().chItem1->sprite, "icons/fire");
  EXPECT_EQ(sm().chItem2->sprite, "icons/water");
  EXPECT_EQ(sm().chItem3->sprite, "icons/steam");
  EXPECT_EQ(sm().chTxt1->text, "Fire");
  EXPECT_EQ(sm().chTxt2->text, "Water");
  EXPECT_EQ(sm().chTxt3->text, "Steam");
  EXPECT_EQ(sm().currentHint, "fire,water");
  // The hint costs 70: 100 - 70 leaves 30, too little for another, so the button below is
  // disabled.
  EXPECT_EQ(StoredCoins(), 30);
  EXPECT_EQ(eng->FindActive("txtCoins")->GetComponent<engine::Text>()->text, "30");
  EXPECT_FALSE(sm().btnHint->interactable());
  EXPECT_FLOAT_EQ(Look(sm().btnHint.get()), 0.4f);
  EXPECT_GT(HintPanel()->transform().localPosition.y, game::SandboxManager::kPanelShownY) << "it drops in from above";
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(HintPanel()->transform().localPosition.y, game::SandboxManager::kPanelShownY);
  Seconds(5);
  EXPECT_TRUE(HintPanel()->activeSelf()) << "it stays until closed";
}

TEST_F(Hints, NoMakeableRecipeShowsAndChargesNothing) {
  OpenSandbox([&](game::BootScene&) {
    // With 500 coins the price cannot be the reason that nothing is shown.
    SetCoins(500);
    Sql("UPDATE StartIconsSandbox SET IsCollected = CASE WHEN Label IN ('salt', 'honey') THEN 1 ELSE 0 END");
  });
  Tap("btnHint");
  EXPECT_FALSE(HintPanel()->activeSelf());
  EXPECT_EQ(StoredCoins(), 500);
  // Nothing was bought, so the button stays available.
  EXPECT_TRUE(sm().btnHint->interactable());
  OpenBook();
  EXPECT_EQ(BookList()->count(), 0) << "the book is empty";
  EXPECT_TRUE(eng->FindActive("bookEmpty")) << "and says so";
}

TEST_F(Hints, SevenMakeableRecipesFillTwoRowsAndOneCell) {
  OpenSandbox([&](game::BootScene&) {
    SetLanguage("en");
    SetCoins(300);
    // Four from the start items, three more; a recipe whose result is known stays out.
    AddRecipe("earth,air", "sand");
    AddRecipe("fire,air", "glass");
    AddRecipe("air,air", "wall");
    // The eighth makeable pair. Water is already discovered, so it must not become an entry.
    AddRecipe("air,earth", "water");
  });
  OpenBook();
  ASSERT_EQ(sm().GetBookCount(), 7);
  // Three cells to a row: seven entries need two full rows and a third holding one.
  EXPECT_EQ(BookList()->count(), 3);
  for (int i = 0; i < 7; ++i) EXPECT_NE(sm().GetBookLabelLang(i), "Water") << i;
  EXPECT_FALSE(eng->FindActive("bookEmpty"));
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Row(row)->icon(k)->gameObject()->activeSelf()) << row << k;
  game::SandboxItemVertical* last = Row(2);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->icon(0)->gameObject()->activeSelf());
  EXPECT_FALSE(last->icon(1)->gameObject()->activeSelf());
  EXPECT_FALSE(last->icon(2)->gameObject()->activeSelf());
  // Row 2, cell 0 is entry 2 * 3 + 0 = 6, the last of the seven.
  EXPECT_EQ(last->title(0)->text, sm().GetBookLabelLang(6));
  EXPECT_EQ(last->label(0)->text, sm().GetBookConnection(6));
  EXPECT_EQ(Row(0)->title(0)->text, "Steam") << "water,fire comes first";
}

TEST_F(Hints, ABookEntryBuysItsOwnRecipeAndClosesTheBook) {
  OpenSandbox([&](game::BootScene&) {
    SetLanguage("en");
    SetCoins(100);
  });
  OpenBook();
  ASSERT_GE(sm().GetBookCount(), 2);
  const std::string pair = sm().GetBookConnection(1);
  // The two entries must differ, or a tap that bought the first recipe regardless of the cell
  // would pass too.
  ASSERT_NE(pair, sm().GetBookConnection(0));
  TapAt(Row(0)->icon(1)->gameObject());
  EXPECT_EQ(sm().currentHint, pair);
  EXPECT_TRUE(HintPanel()->activeSelf());
  EXPECT_EQ(StoredCoins(), 30);
  // The hint is up at once, while the book needs a moment to close.
  Seconds(0.2f);
  EXPECT_FALSE(BookPanel()->activeSelf());
}

TEST_F(Hints, WithEightyCoinsTheHintButtonBuysButABookEntryDoesNot) {
  // 80 covers the 70 of the hint button, yet a book entry asks for more than that; the test above
  // buys one with 100.
  OpenSandbox([&](game::BootScene&) { SetCoins(80); });
  OpenBook();
  TapAt(Row(0)->icon(0)->gameObject());
  EXPECT_EQ(StoredCoins(), 80);
  EXPECT_FALSE(HintPanel()->activeSelf());
  // Long enough for a closing book to have gone, so the check below would notice one.
  Seconds(0.3f);
  EXPECT_TRUE(BookPanel()->activeSelf()) << "the book stays open";
  Tap("btnCloseBook");
  Seconds(0.3f);
  Tap("btnHint");
  EXPECT_TRUE(HintPanel()->activeSelf());
  EXPECT_EQ(StoredCoins(), 10);
}

TEST_F(Hints, CraftingTheHintedRecipeInReverseOrderClosesThePanel) {
  OpenSandbox([&](game::BootScene&) { SetCoins(200); });
  Tap("btnHint");
  ASSERT_EQ(sm().currentHint, "water,fire");
  // 130 coins remain, enough for another hint, so it is the open panel that holds the button back.
  EXPECT_FALSE(sm().btnHint->interactable());
  // Water dropped onto fire reads fire,water from the contacted side.
  Drop("water", "fire");
  Seconds(0.2f);
  EXPECT_FALSE(HintPanel()->activeSelf());
  EXPECT_TRUE(sm().btnHint->interactable()) << "130 coins buy another";
}

TEST_F(Hints, TheCloseControlHidesThePanelAndFreesTheHintButton) {
  OpenSandbox([&](game::BootScene&) { SetCoins(150); });
  Tap("btnHint");
  // Lets the panel finish dropping in, so the close control is at rest when tapped.
  Seconds(1.1f);
  Tap("btnHideHint");
  EXPECT_TRUE(sm().btnHint->interactable()) << "at once";
  Seconds(0.2f);
  EXPECT_FALSE(HintPanel()->activeSelf());
  // Closing hides the panel but does not clear the hint it showed.
  EXPECT_EQ(sm().currentHint, "water,fire") << "kept";
}

TEST_F(Hints, ShowHintRefusesBelowThePriceAndWithEverythingDiscovered) {
  struct Case {
    const char* what;
    int coins;
    bool everything;
  };
  for (const Case& c : {Case{"69 coins", 69, false}, Case{"all discovered", 500, true}}) {
    SCOPED_TRACE(c.what);
    // Both cases run inside one test, so each needs its own engine and database. This undoes the
    // set-up of the test or of the previous case; the last one is torn down by the test framework.
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) {
      SetCoins(c.coins);
      if (c.everything) Sql("UPDATE StartIconsSandbox SET IsCollected = 1");
    });
    EXPECT_FALSE(sm().btnHint->interactable());
    // Called directly because the button is disabled: the refusal has to come from ShowHint
    // itself, with a named recipe as well.
    sm().ShowHint("");
    sm().ShowHint("water,fire");
    EXPECT_FALSE(HintPanel()->activeSelf());
    EXPECT_EQ(StoredCoins(), c.coins);
  }
}

TEST_F(Hints, TheBookIsReadAgainEachTimeItOpens) {
  OpenSandbox([&](game::BootScene&) { SetLanguage("en"); });
  OpenBook();
  ASSERT_EQ(sm().GetBookLabelLang(0), "Steam");
  Tap("btnCloseBook");
  Seconds(0.3f);
  Drop("water", "fire");
  // The craft takes a moment to store steam as discovered, and the book must be opened after that.
  Seconds(0.3f);
  OpenBook();
  for (int i = 0; i < sm().GetBookCount(); ++i) EXPECT_NE(sm().GetBookLabelLang(i), "Steam") << i;
}

}  // namespace
