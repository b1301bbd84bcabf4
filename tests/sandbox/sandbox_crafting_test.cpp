// Crafting on the board: recipes in both orders, the result panel, discoveries, the tip and
// final panels at their counts, chained crafts and clearing the board.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Animator.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

class Crafting : public SandboxTest {
 protected:
  // Two icons put out directly, `dropped` then released onto `onto` as the player would.
  void Drop(const std::string& dropped, const std::string& onto) {
    engine::GameObject* target = sm().CreateIcon(onto, {0, 1});
    engine::GameObject* icon = sm().CreateIcon(dropped, {-1.5f, 2.5f});
    Seconds(0.2f);  // both windows are over: only the drop starts a craft
    DropOnto(icon, target);
  }
};

// The shelf grows by one item in its alphabetical place: it does not jump away from where the
// player left it, but glides to the new item, which pulses.
TEST_F(Crafting, ANewDiscoveryGlidesTheShelfToItAndMakesItPulse) {
  OpenSandbox([&](game::BootScene&) {
    Discover(20);
    SetLanguage("en");
  });
  engine::ScrollView* shelf = eng->FindActive("scrollViewBottom")->GetComponent<engine::ScrollView>();
  shelf->SetHorizontalNormalizedPosition(1);  // the far end: page comes in near the start
  Frames(2);
  engine::GameObject* content = shelf->content();
  const float start = content->transform().localPosition.x;
  Drop("paper", "ice");  // page, new
  std::vector<float> xs{start};
  float biggest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    xs.push_back(content->transform().localPosition.x);
    if (engine::GameObject* page = eng->FindActive("scroll_page"))
      biggest = std::max(biggest, page->transform().localScale.x);
  }
  const float travel = xs.back() - start;
  ASSERT_GT(travel, 100) << "the shelf moved towards the start, where page is";
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(std::abs(xs[i] - xs[i - 1]), travel / 4) << "frame " << i;
  engine::GameObject* page = eng->FindActive("scroll_page");
  ASSERT_NE(page, nullptr);
  const float x = ScreenOf(page).x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 720) << "page is in view";
  EXPECT_GT(biggest, 1.1f) << "and pulsed";
}

TEST_F(Crafting, ARecipeStoredOnceCraftsInBothDropOrders) {
  for (bool waterFirst : {true, false}) {
    SCOPED_TRACE(waterFirst ? "water onto fire" : "fire onto water");
    TearDown();
    SetUp();
    OpenSandbox([&](game::BootScene&) { SetLanguage("en"); });
    if (waterFirst)
      Drop("water", "fire");
    else
      Drop("fire", "water");
    EXPECT_TRUE(sm().isConnecting);
    EXPECT_TRUE(sm().canvasResult->gameObject()->activeSelf());
    EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/craft"), 1)
        << "both icons report the contact; one craft";
    Seconds(0.2f);
    EXPECT_FALSE(sm().isConnecting);
    EXPECT_EQ(OnBoard("steam").size(), 1u);
    EXPECT_TRUE(OnBoard("water").empty());
    EXPECT_TRUE(OnBoard("fire").empty());
    EXPECT_TRUE(IsDiscovered("steam"));
    EXPECT_EQ(sm().currentIcon, 5);
    EXPECT_EQ(sm().txtDone->text, "5");
    EXPECT_NE(ShelfSlot("steam"), nullptr) << "the shelf shows the discovery";
    // Slot 1 the icon dropped on, slot 2 the icon dropped, slot 3 the result.
    std::string dropped = waterFirst ? "water" : "fire", onto = waterFirst ? "fire" : "water";
    EXPECT_EQ(sm().crItem1->sprite, "icons/" + onto);
    EXPECT_EQ(sm().crItem2->sprite, "icons/" + dropped);
    EXPECT_EQ(sm().crItem3->sprite, "icons/steam");
    EXPECT_EQ(sm().crTxt3->text, "Steam");
    EXPECT_EQ(sm().crTxt1->text, waterFirst ? "Fire" : "Water");
    EXPECT_TRUE(sm().crNew->activeSelf()) << "a new discovery";
  }
}

TEST_F(Crafting, APairStoredBothWaysGivesTheRecipeWithTheContactedLabelFirst) {
  OpenSandbox([&](game::BootScene&) {
    AddRecipe("water,salt", "snow");
    AddRecipe("salt,water", "milk");
    Sql("UPDATE StartIconsSandbox SET IsCollected = 1 WHERE Label = 'salt'");
  });
  Drop("water", "salt");  // water reports the contact: "salt,water" wins
  Seconds(0.2f);
  EXPECT_EQ(OnBoard("milk").size(), 1u);
  EXPECT_TRUE(OnBoard("snow").empty());
  sm().CreateIcon("water", {1, -1});
  Drop("salt", "water");
  Seconds(0.2f);
  EXPECT_EQ(OnBoard("snow").size(), 1u);
}

TEST_F(Crafting, AnItemWithItselfCraftsOnlyWithItsOwnRecipe) {
  OpenSandbox();
  Drop("earth", "earth");
  Seconds(0.3f);
  EXPECT_EQ(OnBoard("earth").size(), 2u) << "no recipe earth,earth";
  EXPECT_FALSE(sm().canvasResult->gameObject()->activeSelf());

  TearDown();
  SetUp();
  OpenSandbox([&](game::BootScene&) { AddRecipe("earth,earth", "stone"); });
  Drop("earth", "earth");
  Seconds(0.3f);
  EXPECT_TRUE(OnBoard("earth").empty());
  EXPECT_EQ(OnBoard("stone").size(), 1u);
}

TEST_F(Crafting, APairWithoutARecipeChangesNothing) {
  OpenSandbox();
  engine::GameObject* fire = sm().CreateIcon("fire", {0, 1});
  engine::GameObject* air = sm().CreateIcon("air", {-1.5f, 2.5f});
  Seconds(0.2f);
  int connected = sm().connected;
  DropOnto(air, fire);
  Seconds(1);
  EXPECT_EQ(OnBoard("fire").size(), 1u);
  EXPECT_EQ(OnBoard("air").size(), 1u);
  EXPECT_NEAR(std::abs(air->transform().Position().x - fire->transform().Position().x), 1.45f, 0.01f)
      << "left where dropped, only nudged apart";
  EXPECT_NEAR(air->transform().Position().y, fire->transform().Position().y, 0.01f);
  EXPECT_FALSE(sm().canvasResult->gameObject()->activeSelf());
  EXPECT_FALSE(sm().isConnecting);
  EXPECT_EQ(sm().connected, connected);
  EXPECT_EQ(sm().currentIcon, 4);
}

TEST_F(Crafting, ANewDiscoveryAdvancesThePigAfterThePanelLeaves) {
  OpenSandbox();
  auto* discovery = sm().animationDiscovery.get();
  Drop("water", "fire");
  EXPECT_EQ(sm().connected, 5);
  EXPECT_FLOAT_EQ(sm().sliderValue, 0.4f) << "the target moves when the panel has gone";
  Seconds(4.4f);
  EXPECT_FALSE(discovery->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(discovery->activeSelf());
  EXPECT_TRUE(discovery->GetComponent<engine::Animator>()->IsPlaying("pig"));
  EXPECT_FLOAT_EQ(sm().sliderValue, 0.5f);
  EXPECT_NEAR(sm().canvasResult->gameObject()->transform().localPosition.y, game::SandboxManager::kPanelGoneY, 0.5f);
}

TEST_F(Crafting, TheTenthNewDiscoveryResetsThePigProgress) {
  OpenSandbox([&](game::BootScene&) { Discover(9); });  // cloud (10) is next: steam and air
  ASSERT_EQ(sm().connected, 9);
  Seconds(3);  // the slider has grown to 0.9
  ASSERT_GE(sm().slider->value(), 0.9f - 1e-4f);
  Drop("air", "steam");
  EXPECT_EQ(sm().connected, 10);
  Seconds(0.15f);
  EXPECT_EQ(sm().connected, 0);
  EXPECT_FLOAT_EQ(sm().sliderValue, 0);
  EXPECT_FLOAT_EQ(sm().slider->value(), 0) << "reset at once";
  Seconds(4.5f);
  EXPECT_FLOAT_EQ(sm().sliderValue, 0) << "the target after the panel is connected / 10, now 0";
  EXPECT_FLOAT_EQ(sm().slider->value(), 0);
}

TEST_F(Crafting, AnAlreadyDiscoveredResultShowsThePanelButCountsNothing) {
  OpenSandbox([&](game::BootScene&) { Discover(5); });  // steam is item 5
  ASSERT_TRUE(IsDiscovered("steam"));
  Drop("water", "fire");
  EXPECT_TRUE(sm().canvasResult->gameObject()->activeSelf());
  EXPECT_FALSE(sm().crNew->activeSelf()) << "no ribbon for a known result";
  EXPECT_EQ(sm().connected, 5);
  Seconds(5);
  EXPECT_FALSE(sm().animationDiscovery->activeSelf());
  EXPECT_FLOAT_EQ(sm().sliderValue, 0.5f);
  EXPECT_EQ(sm().currentIcon, 5);
  EXPECT_EQ(OnBoard("steam").size(), 1u);
}

TEST_F(Crafting, TheTwentyFourthItemShowsTheTipSixSecondsLaterAndAgainWhileItStays) {
  // Items 1..22 and 24 discovered: item 23 (flower, from plant and mud) is the 24th.
  OpenSandbox([&](game::BootScene&) {
    Discover(22);
    Sql("UPDATE StartIconsSandbox SET IsCollected = 1 WHERE Id = 24");
  });
  ASSERT_EQ(sm().currentIcon, 23);
  Drop("mud", "plant");
  Seconds(0.2f);
  ASSERT_EQ(sm().currentIcon, 24);
  engine::GameObject* tip = sm().canvasTip->gameObject();
  Seconds(5.8f);
  EXPECT_FALSE(tip->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_FLOAT_EQ(sm().canvasTip->opacity(), 1);
  Seconds(6);  // gone again
  EXPECT_FLOAT_EQ(sm().canvasTip->opacity(), 0);
  Drop("water", "fire");  // nothing new: the count stays 24
  Seconds(6.2f);
  EXPECT_FLOAT_EQ(sm().canvasTip->opacity(), 1);
}

TEST_F(Crafting, TheLastDiscoveryDisablesHintAndBookAndShowsTheFinalPanel) {
  OpenSandbox([&](game::BootScene&) {
    SetCoins(500);
    Discover(25);
  });
  EXPECT_TRUE(sm().btnHint->interactable());
  Drop("rain", "snow");  // milk, the 26th
  Seconds(0.2f);
  EXPECT_EQ(sm().currentIcon, 26);
  EXPECT_FALSE(sm().btnHint->interactable());
  EXPECT_FALSE(sm().btnBook->interactable());
  EXPECT_FLOAT_EQ(Look(sm().btnBook.get()), 0.4f);
  engine::GameObject* final = sm().canvasFinal->gameObject();
  Seconds(1.8f);  // 2 s after the result icon, 2.15 s after the match
  EXPECT_FALSE(final->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(final->activeSelf());
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(sm().canvasFinal->opacity(), 1);
  Tap("btnFinalContinue");
  Seconds(0.2f);
  EXPECT_FALSE(final->activeSelf());
  Drop("water", "fire");  // every later craft shows it again
  Seconds(2.3f);
  EXPECT_TRUE(final->activeSelf());
}

TEST_F(Crafting, AResultMadeOnAnIconItCraftsWithCraftsAgainAtOnce) {
  OpenSandbox([&](game::BootScene&) { Discover(12); });  // stone, which makes nothing with water or fire
  sm().CreateIcon("stone", {0, 1});
  Seconds(0.2f);
  Drop("water", "fire");  // dropped at (0, 1): steam appears on top of the stone
  int frames = 0;
  while (OnBoard("salt").empty() && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_FALSE(OnBoard("salt").empty()) << "steam and stone make salt";
  EXPECT_TRUE(OnBoard("stone").empty());
  EXPECT_TRUE(OnBoard("steam").empty());
  // 0.15 s to the steam icon, the contact within its 0.1 s window, 0.15 s to the salt.
  EXPECT_LE(frames, 9 + 6 + 10);
  EXPECT_TRUE(IsDiscovered("salt"));
}

TEST_F(Crafting, ClearingTenIconsFadesThemInTurnAndRemovesThemAfterOnePointTwoSeconds) {
  OpenSandbox();
  const char* labels[] = {"water", "fire", "earth", "air"};
  for (int i = 0; i < 10; ++i) sm().CreateIcon(labels[i % 4], {-2.2f + 0.5f * i, 3.f - 0.5f * (i % 2) * 3});
  Seconds(0.2f);
  ASSERT_EQ(BoardCount(), 10);
  std::vector<engine::GameObject*> icons = Board()->children();
  eng->input.PointerDown(ScreenOf(eng->FindActive("btnClear")));
  Frames(1);
  eng->input.PointerUp(ScreenOf(eng->FindActive("btnClear")));
  Frames(1);  // the press's frame: the fades start
  Seconds(0.1f);
  EXPECT_LT(icons[0]->opacity, 0.3f) << "the first has faded";
  EXPECT_GT(icons[9]->opacity, 0.99f) << "the last waits 0.45 s";
  sm().CreateIcon("water", {0, 0});  // put out meanwhile: cleared with them
  Seconds(1.0f);
  EXPECT_EQ(BoardCount(), 11);
  Seconds(0.1f);
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_EQ(sm().currentIcon, 4) << "discoveries stay";
}

}  // namespace
