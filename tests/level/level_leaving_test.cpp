#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

// Ways of leaving the level right after an advertisement was closed.
struct Leaving {
  const char* name;
  std::function<void(engine::Engine&)> leave;
};

class LeavingAfterAnAd : public GameTest, public ::testing::WithParamInterface<Leaving> {};

// The ad overlay fades out over 0.15 s; a scene change during that fade must not freeze
// it half-way over the next scene.
TEST_P(LeavingAfterAnAd, TheAdOverlayStillFadesOutOverTheNextScene) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  Tap("btnWatchAd");
  Seconds(1.5f);  // the ad is up once the loader's second has passed
  engine::GameObject* overlay = eng->FindAnywhere("adOverlay");
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->activeSelf());
  Tap("btnAdClose");
  ASSERT_TRUE(overlay->activeSelf()) << "still fading out";
  ASSERT_LT(overlay->opacity, 1.f);
  GetParam().leave(*eng);
  Seconds(0.5f);
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FLOAT_EQ(overlay->opacity, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingAfterAnAd,
                         ::testing::Values(Leaving{"scene_load",
                                                   [](engine::Engine& e) {
                                                     e.scenes.LoadSceneAsync(game::kSceneMenu);
                                                   }},
                                           Leaving{"last_level_done",
                                                   [](engine::Engine&) {
                                                     game::GameManager::Instance()->level =
                                                         game::GameManager::Instance()->MAX_LEVEL;
                                                     game::GameManager::Instance()->LoadNextLevel();
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
