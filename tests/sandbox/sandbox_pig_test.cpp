// The pig bonus: its payout table, a smash step by step, and what a watched advertisement
// earns with and without a retry asked for.
#include <deque>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace sandbox_test;

namespace {

// The draws sit on both edges of each band: 0 to 74 pays 50, 75 to 89 pays 75, 90 to 97 pays 100,
// and 98 to 100 pays 200.
TEST(PigPayout, FollowsTheDrawTable) {
  const std::pair<int, int> cases[] = {{0, 50},   {74, 50},  {75, 75},  {89, 75},
                                       {90, 100}, {97, 100}, {98, 200}, {100, 200}};
  for (const auto& [r, coins] : cases) EXPECT_EQ(game::SandboxManager::PigPayout(r), coins) << "r = " << r;
}

class Pig : public SandboxTest {
 protected:
  // Opens the sandbox with the pig panel up and the draws to come.
  void OpenWithPig(int coins, std::deque<int> draws) {
    OpenSandbox([&](game::BootScene&) { SetCoins(coins); });
    draws_ = std::move(draws);
    // Replaces the random draw with the listed ones, before the panel opens. Once the list is used
    // up, each draw is 0 and pays 50; drawn_ counts those as well.
    sm().drawPig = [this] {
      int r = draws_.empty() ? 0 : draws_.front();
      if (!draws_.empty()) draws_.pop_front();
      ++drawn_;
      return r;
    };
    Seconds(1.5f);  // the advertisement has loaded
    sm().ShowPig();
    Seconds(0.3f);
  }
  std::string PigSprite() { return sm().btnPig->gameObject()->GetComponent<engine::Image>()->sprite; }
  // Needs the parents to be active too, unlike the activeSelf checks in Armed.
  bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  // Ready to be smashed: button enabled, label on, whole picture, broken pig hidden. It reads the
  // objects' own flags, so it can hold while the panel is closed.
  bool Armed() {
    return sm().btnPig->interactable() && sm().pigLabel->gameObject()->activeSelf() &&
           PigSprite() == "sandbox/sandbox_swiniak_alive" && !sm().pigDead->gameObject()->activeSelf();
  }
  engine::Text* CoinText() { return eng->FindActive("txtCoins")->GetComponent<engine::Text>(); }
  // Taps retry and waits the advertisement out to its reward.
  void RetryWithAd() {
    Tap("btnPigRetry");
    EXPECT_TRUE(sm().isPigRetry);
    Seconds(6.5f);  // the loader, then the ad's countdown
  }

  std::deque<int> draws_;
  int drawn_ = 0;
};

TEST_F(Pig, TheSceneStartsWithThePigArmedAndThePanelClosed) {
  OpenSandbox();
  EXPECT_FALSE(sm().canvasClaim->gameObject()->activeSelf());
  EXPECT_TRUE(Armed());
}

TEST_F(Pig, ASmashFromFortyPaysAHundredAndCountsTheDisplayUp) {
  // A draw of 95 falls in the 90 to 97 band and pays 100, so 40 becomes 140.
  OpenWithPig(40, {95});
  ASSERT_TRUE(Shown(sm().pigAlive));
  EXPECT_FALSE(sm().btnHint->interactable()) << "40 coins buy no hint";
  Tap("btnPig");
  EXPECT_FALSE(sm().btnPig->interactable()) << "no second smash";
  EXPECT_FALSE(sm().pigLabel->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(Shown(sm().animationCloud));
  Seconds(0.07f);  // 0.25 s after the tap
  EXPECT_TRUE(Shown(sm().animationCloud));
  EXPECT_EQ(PigSprite(), "sandbox/sandbox_swiniak_alive");
  Seconds(0.15f);  // 0.4 s
  EXPECT_EQ(PigSprite(), "sandbox/sandbox_swiniak_coins");
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/smash"), 1) << "it breaks with a crash";
  EXPECT_EQ(StoredCoins(), 40) << "nothing paid before the pig breaks";
  // About 1.72 s after the tap, just short of the payout. The loop below then steps single frames
  // and stops on the one that pays, so the count-up can be checked from its first coin.
  Seconds(1.3f);
  ASSERT_EQ(StoredCoins(), 40);
  // 1.75 s after the tap the cloud goes and the result shows.
  for (int i = 0; i < 6 && StoredCoins() == 40; ++i) Frames(1);
  EXPECT_EQ(StoredCoins(), 140) << "stored at once";
  EXPECT_EQ(drawn_, 1);
  EXPECT_FALSE(Shown(sm().animationCloud));
  EXPECT_TRUE(sm().pigDead->gameObject()->activeSelf());
  EXPECT_EQ(sm().txtPigReward->text, "x 100");
  EXPECT_TRUE(sm().btnHint->interactable()) << "140 coins buy a hint";
  // The stored sum is already final; only the display runs behind, one coin per frame, for 100
  // frames from 41 to 140.
  EXPECT_TRUE(sm().coinCounter->playCoinsAnim);
  for (int shown = 41; shown <= 140; ++shown) {
    Frames(1);
    ASSERT_EQ(CoinText()->text, std::to_string(shown));
  }
  Frames(1);
  EXPECT_FALSE(sm().coinCounter->playCoinsAnim);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/countup"), 1);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/coin"), 1) << "the count-up lands";
  EXPECT_FLOAT_EQ(sm().pigDead->opacity(), 1) << "faded in long since";
}

TEST_F(Pig, RetryReArmsThePigForAFreshDrawAndReturnMakesTheNextAdPayCoins) {
  // 10 pays 50 and 99 pays 200.
  OpenWithPig(0, {10, 99});
  Tap("btnPig");
  Seconds(2);
  ASSERT_EQ(StoredCoins(), 50);
  RetryWithAd();
  EXPECT_TRUE(Armed()) << "the watched ad re-armed the pig";
  // The flag outlives the reward, so further ads would only re-arm the pig until the return button
  // clears it.
  EXPECT_TRUE(sm().isPigRetry) << "until the player returns";
  EXPECT_EQ(StoredCoins(), 50) << "a retry reward pays nothing itself";
  Seconds(2.5f);  // the ad's overlay is gone
  Tap("btnPig");
  Seconds(2);
  EXPECT_EQ(drawn_, 2);
  // 50 from the first smash, nothing from the ad, 200 from the second.
  EXPECT_EQ(StoredCoins(), 250) << "the second smash drew again";
  EXPECT_EQ(sm().txtPigReward->text, "x 200");
  Tap("btnPigReturn");
  EXPECT_FALSE(sm().isPigRetry);
  Seconds(0.3f);
  EXPECT_FALSE(sm().canvasClaim->gameObject()->activeSelf()) << "the return closes the panel";
  // The next reward is the watch-an-ad button's coins.
  Seconds(1);
  Tap("btnWatchAd");
  Seconds(6.5f);
  // With the flag cleared the ad pays 50 coins: 250 + 50.
  EXPECT_EQ(StoredCoins(), 300);
  EXPECT_TRUE(sm().coinCounter->animationCoin->activeSelf());
  EXPECT_EQ(sm().coinCounter->animationCoin->GetComponent<engine::Animator>()->currentState(), "coin");
}

TEST_F(Pig, AnAdRewardWhileARetryIsAskedForOnlyReArms) {
  OpenWithPig(0, {0});
  Tap("btnPig");
  Seconds(2);
  // Set by hand, without the retry button, to show that the flag alone decides what a reward does.
  sm().isPigRetry = true;
  sm().ShowRewarded();  // the watch-an-ad path; its button lies under the pig panel
  Seconds(6.5f);
  EXPECT_TRUE(Armed());
  EXPECT_EQ(StoredCoins(), 50) << "only the smash paid";
}

TEST_F(Pig, ReturnReArmsThePigAfterATenthOfASecond) {
  OpenWithPig(0, {80});
  Tap("btnPig");
  Seconds(2);
  ASSERT_FALSE(Armed());
  // Called directly rather than tapped, so no input frames blur the tenth of a second: still
  // unarmed after 0.05 s, armed by 0.12 s.
  sm().OnPigReturn();
  Seconds(0.05f);
  EXPECT_FALSE(Armed());
  Seconds(0.07f);
  EXPECT_TRUE(Armed());
  // Back to transparent, so the next result can fade in again.
  EXPECT_FLOAT_EQ(sm().pigDead->opacity(), 0);
  // A pig offered later starts whole, with its label.
  sm().ShowPig();
  Seconds(0.3f);
  EXPECT_TRUE(Armed());
  EXPECT_TRUE(Shown(sm().pigAlive));
}

TEST_F(Pig, TheTenthNewDiscoveryOffersThePig) {
  OpenSandbox([&](game::BootScene&) { Discover(4); });
  // The scene opened with four discoveries counted. Raising the count to 9 makes the next new one,
  // steam, the tenth.
  sm().connected = 9;
  engine::GameObject* target = sm().CreateIcon("fire", {0, 1});
  engine::GameObject* icon = sm().CreateIcon("water", {-1.5f, 2.5f});
  Seconds(0.2f);
  DropOnto(icon, target);
  // The result comes about 0.15 s after the drop, and with it the count returns to 0 and the panel
  // opens.
  Seconds(0.2f);
  EXPECT_TRUE(sm().canvasClaim->gameObject()->activeSelf());
  EXPECT_EQ(sm().connected, 0);
  EXPECT_FLOAT_EQ(sm().slider->value(), 0);
  // Gives the panel time to finish fading in.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(sm().canvasClaim->opacity(), 1);
  EXPECT_TRUE(Armed());
}

}  // namespace
