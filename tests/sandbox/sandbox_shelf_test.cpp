// The shelf, its captions, dragging out of it, the counters, the coins and the controls.
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/parts/ItemCollection.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/SandboxItemHorizontal.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

// Drives the sandbox scene through simulated pointer events, frames and seconds, and checks how
// the shelf, its counters, buttons and panels respond. A test puts discoveries, coins or a
// language into storage in the callback it hands to OpenSandbox, then reads the manager's fields
// and the scene's objects. Tests built on a table rebuild the fixture for a case when it needs its
// own stored state. Pointer coordinates are screen pixels with y down, while board positions are
// world units with y up, so the two are converted before they are compared.
class Shelf : public SandboxTest {
 protected:
  game::SandboxItemHorizontal* Column(int index) {
    // Null when the scroll view has no view for that index, so a caller can assert on the column
    // before reading its slots.
    engine::GameObject* view = sm().scrollViewBottom->ViewFor(index);
    return view ? view->GetComponent<game::SandboxItemHorizontal>() : nullptr;
  }
};

TEST_F(Shelf, TwoItemsPerColumnTheLastBottomSlotHiddenWhenTheCountIsOdd) {
  struct Case {
    int discovered, columns;
  };
  // Columns are the discoveries halved and rounded up: 0 gives none, 7 gives 4 with one slot over,
  // 8 fills 4 exactly.
  for (Case c : {Case{0, 0}, Case{7, 4}, Case{8, 4}}) {
    SCOPED_TRACE(c.discovered);
    // GoogleTest has already set the fixture up once for the whole test. Tearing it down and
    // setting it up again gives each count its own start, so discoveries do not add up from case
    // to case.
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) { Discover(c.discovered); });
    EXPECT_EQ(sm().currentIcon, c.discovered);
    EXPECT_EQ(sm().scrollViewBottom->count(), c.columns);
    EXPECT_EQ(sm().txtDone->text, std::to_string(c.discovered));
    EXPECT_EQ(sm().txtAll->text, "26");
    // With nothing discovered there is no last column, and the lookup below would ask for index
    // -1.
    if (c.columns == 0) continue;
    game::SandboxItemHorizontal* last = Column(c.columns - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->icon_top()->gameObject()->activeInHierarchy());
    // Item 7 sits alone at the top of the fourth column; with 8 the slot below it is filled.
    bool bottomShown = c.discovered % 2 == 0;
    EXPECT_EQ(last->icon_bottom()->gameObject()->activeInHierarchy(), bottomShown);
    EXPECT_EQ(last->title_bottom()->gameObject()->activeInHierarchy(), bottomShown);
    // Only the last column may lose its bottom slot; the first is full with 7 as well as with 8.
    EXPECT_TRUE(Column(0)->icon_bottom()->gameObject()->activeInHierarchy());
  }
}

TEST_F(Shelf, CaptionsAndOrderFollowTheStoredLanguage) {
  struct Case {
    const char* lang;
    std::vector<std::string> slots;  // shelf order: column 0 top, bottom, column 1 top, bottom
    std::vector<std::string> names;
  };
  // Each row is in alphabetical order of the names shown, so Ogień puts fire first in Polish while
  // Air leads in English. The de row expects the English names and order.
  const Case cases[] = {
      {"pl", {"fire", "air", "water", "earth"}, {"Ogień", "Powietrze", "Woda", "Ziemia"}},
      {"en", {"air", "earth", "fire", "water"}, {"Air", "Earth", "Fire", "Water"}},
      {"de", {"air", "earth", "fire", "water"}, {"Air", "Earth", "Fire", "Water"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) { SetLanguage(c.lang); });
    EXPECT_EQ(sm().dbCollectedLabel, c.slots);
    for (int k = 0; k < 4; ++k) {
      // Two slots to a column: k = 3 is column 1, bottom.
      game::SandboxItemHorizontal* column = Column(k / 2);
      ASSERT_NE(column, nullptr);
      engine::Image* icon = k % 2 == 0 ? column->icon_top() : column->icon_bottom();
      engine::Text* title = k % 2 == 0 ? column->title_top() : column->title_bottom();
      EXPECT_EQ(icon->gameObject()->name, "scroll_" + c.slots[k]);
      EXPECT_EQ(icon->sprite, "icons/" + c.slots[k]);
      EXPECT_EQ(title->text, c.names[k]);
    }
    // The icon is asked for by its shelf name; the board icon drops the "scroll_" prefix and takes
    // its caption in the same language.
    engine::GameObject* icon = sm().CreateIcon("scroll_fire", {0, 1});
    EXPECT_EQ(icon->name, "fire");
    // Fire is the first name in the Polish row and the third in the other two.
    EXPECT_EQ(icon->Find("label")->GetComponent<engine::Text>()->text,
              c.names[std::string(c.lang) == "pl" ? 0 : 2]);
  }
}

TEST_F(Shelf, ABoardIconIsTheTemplateWithItsTriggerBodyAndView) {
  OpenSandbox();
  engine::GameObject* icon = sm().CreateIcon("water", {1.5f, 0.5f});
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->parent(), Board());
  EXPECT_NEAR(icon->transform().Position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(icon->transform().Position().y, 0.5f, 1e-4f);
  EXPECT_EQ(icon->transform().Size().x, 100);
  EXPECT_EQ(icon->transform().Size().y, 140);
  auto* collider = icon->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_EQ(collider->radius, 30);
  // The circle is not centred on the icon's origin: with radius 30 it runs from -12 to 48 in local
  // y.
  EXPECT_EQ(collider->offset.y, 18);
  auto* body = icon->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->gravityScale, 0);
  auto* selected = icon->GetComponent<game::SandboxIcon>();
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(selected->isSelected);
  Seconds(0.1f);
  EXPECT_FALSE(selected->isSelected) << "selected for its first 0.1 s only";
  EXPECT_EQ(game::FindItemView(icon)->img()->sprite, "icons/water");
}

TEST_F(Shelf, LiftingASlotPutsANewIconUnderThePointerAndTheShelfKeepsIt) {
  OpenSandbox([&](game::BootScene&) { SetLanguage("en"); });
  engine::Vec2 slot = ScreenOf(ShelfSlot("water"));
  eng->input.PointerDown(slot);
  Frames(1);
  engine::Vec2 to{300, 500};
  // A first move straight up makes this a lift and not a scroll. The icon must exist after this
  // frame, before the pointer jumps on to its target.
  eng->input.PointerMove({slot.x, slot.y - 60});
  Frames(1);
  ASSERT_EQ(OnBoard("water").size(), 1u) << "the lift made an icon";
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/pickup"), 1);
  EXPECT_FALSE(sm().scrollViewBottom->scrollView()->enabled()) << "the shelf holds still";
  eng->input.PointerMove(to);
  Frames(1);
  engine::GameObject* icon = OnBoard("water")[0];
  EXPECT_NEAR(ScreenOf(icon).x, to.x, 0.5f);
  EXPECT_NEAR(ScreenOf(icon).y, to.y, 0.5f);
  eng->input.PointerUp(to);
  Frames(1);
  EXPECT_TRUE(sm().scrollViewBottom->scrollView()->enabled());
  EXPECT_NE(ShelfSlot("water"), nullptr) << "the slot stays on the shelf";
  // Lifting copies an item out and discovers nothing, so the count stays at the four starting
  // items.
  EXPECT_EQ(sm().currentIcon, 4);

  // Back over the shelf (world y -2): it leaves the board; nothing stored changes.
  Seconds(0.2f);
  Drag(icon, Screen({0, -2}));
  Frames(1);
  EXPECT_TRUE(OnBoard("water").empty());
  EXPECT_TRUE(IsDiscovered("water"));
  EXPECT_NE(ShelfSlot("water"), nullptr);
}

TEST_F(Shelf, TheFirstDirectionOfADragDecidesBetweenLiftingAndScrolling) {
  struct Case {
    const char* name;
    engine::Vec2 step;  // screen pixels per frame (y down)
    bool lifted;
  };
  // The longer axis alone does not decide. 35 across with 20 up still lifts, while 40 across with
  // 15 down scrolls, and so does 40 across with 5 up.
  const Case cases[] = {
      {"straight up", {0, -40}, true},       {"down", {0, 30}, true},
      {"up at a slant", {35, -20}, true},    {"flat to the left", {-40, -5}, false},
      {"down at a slant", {-40, 15}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) { Discover(26); });
    engine::Vec2 from = ScreenOf(ShelfSlot("air"));
    eng->input.PointerDown(from);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
      eng->input.PointerMove({from.x + c.step.x * i, from.y + c.step.y * i});
      Frames(1);
    }
    EXPECT_EQ(OnBoard("air").size(), c.lifted ? 1u : 0u);
    // Read while the pointer is still down, as the drag ends with the release. One gesture either
    // brings out an icon or drags the shelf, never both.
    EXPECT_EQ(sm().scrollViewBottom->scrollView()->IsDragging(), !c.lifted);
    eng->input.PointerUp({from.x + c.step.x * 6, from.y + c.step.y * 6});
    Frames(1);
  }
}

TEST_F(Shelf, ASidewaysDragScrollsTheShelfAndTheSliderFollows) {
  OpenSandbox([&](game::BootScene&) {
    SetLanguage("en");
    Discover(26);
  });
  ASSERT_NE(ShelfSlot("air"), nullptr);
  engine::Vec2 from = ScreenOf(ShelfSlot("air"));
  engine::ScrollView* scroll = sm().scrollViewBottom->scrollView();
  eng->input.PointerDown(from);
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    eng->input.PointerMove({from.x - 50.f * i, from.y});
    Frames(1);
  }
  // Released where the sixth step ended, 6 x 50 = 300 pixels to the left, so the release adds no
  // movement of its own.
  eng->input.PointerUp({from.x - 300, from.y});
  Frames(1);
  EXPECT_EQ(BoardCount(), 0) << "no icon came out";
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.05f);
  auto* shelfSlider = eng->FindActive("shelfSlider")->GetComponent<engine::Slider>();
  Frames(1);
  // The scroll position is clamped before comparing because a scroll view can be outside 0 to 1,
  // which the slider's range does not show.
  EXPECT_NEAR(shelfSlider->value(), std::clamp(scroll->horizontalNormalizedPosition(), 0.f, 1.f), 0.02f);
  // The link works the other way too: moving the slider to its end scrolls the shelf at once, with
  // no frame in between.
  shelfSlider->SetValue(1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(Shelf, TheTipFollowsEnteringWithExactlyFiveItems) {
  // 4 and 6 stand on both sides of the one count that brings the tip, so a test for "at least
  // five" would fail here.
  for (int n : {4, 5, 6}) {
    SCOPED_TRACE(n);
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) { Discover(n); });
    engine::GameObject* tip = sm().canvasTip->gameObject();
    // Hidden at 1.9 s and shown by 2.05 s, which pins the delay to about two seconds after
    // entering.
    Seconds(1.9f);
    EXPECT_FALSE(tip->activeSelf());
    Seconds(0.15f);
    EXPECT_EQ(tip->activeSelf(), n == 5);
    if (n != 5) continue;
    EXPECT_FLOAT_EQ(sm().canvasTip->opacity(), 1);
    Seconds(1.f);
    EXPECT_NEAR(tip->transform().localPosition.y, game::SandboxManager::kPanelShownY, 0.5f);
    // About 4.6 s after it appeared the tip has faded out and moved to its gone position.
    Seconds(3.6f);
    EXPECT_FLOAT_EQ(sm().canvasTip->opacity(), 0);
    EXPECT_NEAR(tip->transform().localPosition.y, game::SandboxManager::kPanelGoneY, 0.5f);
  }
}

TEST_F(Shelf, TheFirstVisitExplainsHowToPlayOnceAndTheTipWaits) {
  firstVisit = true;
  // Five discoveries would bring the tip by 2.05 s. It is checked at 2.3 s, so its absence is the
  // help's doing and not a matter of too short a wait.
  OpenSandbox([&](game::BootScene&) { Discover(5); });
  Seconds(0.3f);
  ASSERT_TRUE(eng->FindActive("sandboxHelp")) << "the first visit shows the help";
  Seconds(2);
  EXPECT_FALSE(sm().canvasTip->gameObject()->activeSelf()) << "the help says it already";
  Tap("btnSandboxHelpOk");
  Seconds(0.2f);
  EXPECT_FALSE(eng->FindActive("sandboxHelp"));

  Restart();
  // Opened without storing anything again, so what keeps the help away has to have outlived the
  // restart.
  OpenSandbox();
  Seconds(0.3f);
  EXPECT_FALSE(eng->FindActive("sandboxHelp")) << "read once, not shown again";
}

TEST_F(Shelf, PigProgressStartsFromTheDiscoveriesAndGrowsFivePerMillePerFrame) {
  OpenSandbox([&](game::BootScene&) { Discover(23); });
  // 23 discoveries leave 3 connected, and the slider's target is that number in tenths.
  EXPECT_EQ(sm().connected, 3);
  EXPECT_FLOAT_EQ(sm().sliderValue, 0.3f);
  engine::Slider* slider = sm().slider.get();
  // Put back to zero so that the climb is measured from a known start.
  slider->SetValueWithoutNotify(0);
  // 59 steps of 0.005 reach 0.295, one short of the target, so every step checked here is a full
  // one.
  for (int i = 1; i <= 59; ++i) {
    Frames(1);
    ASSERT_NEAR(slider->value(), 0.005f * static_cast<float>(i), 1e-3f) << "frame " << i;
  }
  // The 60th step lands on 0.3. A second frame and the bound of 0.306 below leave room for one
  // more step, should float rounding leave the sum just under the target.
  Frames(2);
  float reached = slider->value();
  EXPECT_GE(reached, 0.3f - 1e-4f);
  Frames(30);
  EXPECT_FLOAT_EQ(slider->value(), reached) << "it stops once it reaches its target";
  EXPECT_LT(reached, 0.3f + 0.006f);
}

TEST_F(Shelf, TheWatchAdRewardCountsTheCoinsUpOnePerFrame) {
  OpenSandbox([&](game::BootScene&) { SetCoins(120); });
  Seconds(1.5f);  // the advertisement has loaded
  game::CoinCounter& counter = *sm().coinCounter;
  engine::Text* coins = eng->FindActive("txtCoins")->GetComponent<engine::Text>();
  // The reward is handed over directly, without playing an advertisement.
  sm().OnRewardedEarned();
  EXPECT_EQ(StoredCoins(), 170) << "stored at once";
  EXPECT_TRUE(counter.playCoinsAnim);
  // The 50 coins are in storage already; only the display lags, and takes 50 frames from 121 to
  // 170.
  for (int shown = 121; shown <= 170; ++shown) {
    Frames(1);
    ASSERT_EQ(coins->text, std::to_string(shown));
    ASSERT_EQ(counter.texts[1]->text, std::to_string(shown)) << "both coin texts";
  }
  // The count is still running on the frame that first shows 170. It takes one more frame to
  // settle the total, clear what was left to add and stop.
  EXPECT_TRUE(counter.playCoinsAnim);
  Frames(1);
  EXPECT_EQ(counter.coins, 170);
  EXPECT_EQ(counter.newCoins, 0);
  EXPECT_FALSE(counter.playCoinsAnim);
  EXPECT_TRUE(sm().btnHint->interactable()) << "170 coins buy a hint";
}

TEST_F(Shelf, HintAndBookButtonsFollowTheBalanceAndTheDiscoveries) {
  struct Case {
    int coins, discovered;
    bool hint, book;
  };
  // 69 and 70 lie on either side of a hint's price, which the book ignores. With all 26 items
  // found both buttons go dead, however many coins there are.
  for (Case c : {Case{69, 4, false, true}, Case{70, 4, true, true}, Case{500, 26, false, false},
                 Case{0, 26, false, false}}) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.discovered) + " found");
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) {
      SetCoins(c.coins);
      Discover(c.discovered);
    });
    EXPECT_EQ(sm().btnHint->interactable(), c.hint);
    EXPECT_FLOAT_EQ(Look(sm().btnHint.get()), c.hint ? 1.f : 0.4f);
    EXPECT_EQ(sm().btnBook->interactable(), c.book);
    EXPECT_FLOAT_EQ(Look(sm().btnBook.get()), c.book ? 1.f : 0.4f);
  }
}

TEST_F(Shelf, BackKeyShowsAndHidesTheExitPanel) {
  OpenSandbox();
  engine::FadingPanel& exit = *sm().canvasExit;
  eng->input.BackKey();
  Frames(1);
  EXPECT_TRUE(exit.gameObject()->activeSelf());
  // Opening fades in within 0.1 s, whereas closing below is complete after a single frame.
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(exit.opacity(), 1);
  eng->input.BackKey();
  Frames(1);
  EXPECT_FALSE(exit.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(exit.opacity(), 0);
}

TEST_F(Shelf, TheExitPanelLeadsBackToTheMenu) {
  OpenSandbox();
  Tap("btnExit");
  Seconds(0.2f);
  Tap("btnMenu");
  Seconds(1.f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  // The manager must not outlive its scene, or Instance would hand out an object of a scene that
  // has gone.
  EXPECT_EQ(game::SandboxManager::Instance(), nullptr);
}

}  // namespace

namespace {

// On a tall phone the shelf stands on the screen's bottom edge, far below where it stands on
// the reference screen: an icon leaves the board over the shelf, and only there.
TEST_F(Shelf, OnATallScreenAnIconLeavesTheBoardOverTheShelfAndOnlyThere) {
  // Set before the scene opens, so that the shelf is laid out for the tall screen from the start.
  eng->SetScreenSize(1080, 2400);
  OpenSandbox();
  Seconds(1);
  engine::GameObject* shelf = eng->FindActive("shelfBack");
  ASSERT_NE(shelf, nullptr);
  // The shelf's edge is measured from its picture as it stands on this screen, not taken from the
  // line used on the reference screen.
  const engine::Rect back = engine::MapRect(eng->WorldToScreen() * shelf->transform().LocalToWorld(),
                                            shelf->transform().LocalRect());
  const float shelfTop = back.y;  // the picture's top edge is the shelf line
  struct Case {
    float belowShelfTop;  // screen pixels
    bool staysOnBoard;
  };
  for (Case c : {Case{-40, true}, Case{40, false}}) {
    LiftOut("water", {540, shelfTop + c.belowShelfTop});
    Frames(1);
    EXPECT_EQ(OnBoard("water").size() == 1, c.staysOnBoard) << c.belowShelfTop;
    // The board is emptied so that the next case counts only its own icon.
    for (engine::GameObject* icon : OnBoard("water")) eng->Destroy(icon);
    Frames(1);
  }
}

}  // namespace
