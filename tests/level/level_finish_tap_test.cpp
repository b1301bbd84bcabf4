// Between levels a tap skips the waits, never the steps: the finish shows whole at once (the
// reward counted, "Next level" and then the offer), and the loader gives way to the next
// level at once, without "Loading..." ever drawn over "Next level".
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class FinishTap : public GameTest {
 protected:
  bool Active(engine::Behaviour* c) { return c && c->gameObject()->activeInHierarchy(); }
  // A press and release on the screen's upper part, over the finish's shade.
  void TapShade() {
    eng->input.PointerDown({360, 300});
    eng->Step();
    eng->input.PointerUp({360, 300});
    eng->Step();
  }
  void FinishLevel3() {
    OpenLevel(0, 3);  // paper, pen -> letter
    Seconds(1);
    DropOnAnvil("paper");
    DropOnAnvil("pen");
  }
};

TEST_F(FinishTap, ATapShowsTheWholeFinishAtOnce) {
  FinishLevel3();
  Seconds(1);  // the last item made; the finish is a second away, its reward three
  TapShade();
  game::GameManager& g = gm();
  EXPECT_EQ(g.phase(), game::LevelPhase::Finished);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/levelfinished"), 1);
  EXPECT_TRUE(Active(g.nextLevel.get()));
  EXPECT_TRUE(Active(g.nextRewardedAd.get()));
  EXPECT_FLOAT_EQ(g.canvasBlocker->opacity(), 1);
  EXPECT_EQ(g.coinCounter->texts[0]->text, "105") << "the reward counted up at once";
  EXPECT_EQ(StoredCoins(), 105) << "and paid once";
  Seconds(3);
  EXPECT_EQ(StoredCoins(), 105);
  EXPECT_EQ(g.coinCounter->texts[0]->text, "105");
}

TEST_F(FinishTap, WithoutATapTheFinishKeepsItsPaceAndNextLevelComesFirst) {
  FinishLevel3();
  Seconds(2.7f);
  game::GameManager& g = gm();
  EXPECT_TRUE(Active(g.nextLevel.get()));
  EXPECT_FALSE(Active(g.nextRewardedAd.get()));
  EXPECT_FALSE(Active(g.nextLevelShadow.get())) << "the rays come with the offer";
  Seconds(1);
  EXPECT_TRUE(Active(g.nextRewardedAd.get()));
  EXPECT_TRUE(Active(g.nextLevelShadow.get()));
  // The largest button is the way on, even at the top of the offer's pulse.
  auto drawnWidth = [](engine::Button* b) {
    const engine::Transform& t = b->gameObject()->transform();
    return t.Size().x * t.LossyScale();
  };
  float widestOffer = 0;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    widestOffer = std::max(widestOffer, drawnWidth(g.nextRewardedAd.get()));
  }
  EXPECT_GT(drawnWidth(g.nextLevel.get()), widestOffer * 1.2f);
}

TEST_F(FinishTap, TheLoaderHidesTheFinishAndATapLoadsTheNextLevelAtOnce) {
  FinishLevel3();
  Seconds(4);
  Tap("nextLevel");
  game::GameManager* leaving = &gm();
  EXPECT_TRUE(leaving->loaderCanvas->IsShown());
  EXPECT_FALSE(Active(leaving->nextLevel.get())) << "no \"Loading...\" over \"Next level\"";
  EXPECT_FALSE(Active(leaving->nextRewardedAd.get()));
  TapShade();
  Seconds(0.2f);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_EQ(gm().level, 4) << "loaded without the loader's 1.5 s";
}

}  // namespace
}  // namespace game_test
