// The watch-an-ad offer as the scenes use it: the loader first, the advertisement under its
// last part, the coins counted up once the reward is earned.
#include "game/parts/RewardedOffer.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

struct OfferTiming {
  const char* name;
  float loaderTime, closeAfter, adAfter;
};

class RewardedOfferTest : public GameTest, public ::testing::WithParamInterface<OfferTiming> {};

TEST_P(RewardedOfferTest, LoaderThenAdvertisementThenCoinsCountedUp) {
  const OfferTiming& t = GetParam();
  OpenLevel(0, 1);
  Seconds(1.5f);
  game::RewardedOffer& offer = *gm().rewardedOffer;
  offer.loaderTime = t.loaderTime;
  offer.closeAfter = t.closeAfter;
  offer.adAfter = t.adAfter;
  int before = StoredCoins();
  offer.Offer();
  EXPECT_TRUE(gm().loaderCanvas->IsShown());
  engine::GameObject* ad = eng->FindAnywhere("adOverlay");
  ASSERT_NE(ad, nullptr);
  Seconds(t.adAfter - 1.f / 60);
  EXPECT_FALSE(ad->activeSelf()) << "not before the loader's time";
  Frames(1);
  EXPECT_TRUE(ad->activeSelf());
  Seconds(t.closeAfter - t.adAfter - 1.f / 60);
  EXPECT_TRUE(gm().loaderCanvas->IsShown());
  Frames(1);
  EXPECT_FALSE(gm().loaderCanvas->IsShown());
  Seconds(8);  // the advertisement runs to its end and pays
  EXPECT_EQ(StoredCoins(), before + game::GameManager::COINS_AD);
  EXPECT_EQ(gm().coinCounter->coins, before + game::GameManager::COINS_AD) << "counted up by now";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedOfferTest,
                         ::testing::Values(OfferTiming{"quick", 1, 1.5f, 1}, OfferTiming{"menu", 2, 2.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
