/*
 * Plays picture sequences on a UI image and checks which frame shows after a given number of
 * engine steps. Play shows the first frame at once, and later steps advance it at the state's own
 * rate. A state then either holds its last picture, hides its object and reports its name, or
 * wraps round. One fixture supplies the object, its image and the four-picture state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

// "cloud": four pictures at 10 frames per second = 6 engine frames each at 60 fps.
class UiAnimator : public ::testing::Test {
 protected:
  void SetUp() override {
    poof = Box(CreateCanvas(engine), "poof", {200, 200});
    image = poof->AddComponent<Image>();
    animator = poof->AddComponent<Animator>();
    animator->AddState({"cloud", {"game/cloud0", "game/cloud1", "game/cloud2", "game/cloud3"}, 10});
    engine.Step();
  }
  Engine engine;
  GameObject* poof = nullptr;
  Image* image = nullptr;
  Animator* animator = nullptr;
};

TEST_F(UiAnimator, PlaysAStateFromItsStartEveryTime) {
  struct Step {
    int frames;
    const char* picture;
    bool playing;
  };
  animator->Play("cloud");
  EXPECT_EQ(image->sprite, "game/cloud0") << "the first picture shows at once";
  for (Step s : {Step{5, "game/cloud0", true}, Step{1, "game/cloud1", true}, Step{6, "game/cloud2", true}}) {
    engine.StepFrames(s.frames);
    EXPECT_EQ(image->sprite, s.picture);
    EXPECT_EQ(animator->IsPlaying(), s.playing);
  }
  // Playing the state that is already running starts it over. The full 24 frames, 4 * 6, are then
  // needed again before it ends.
  animator->Play("cloud");  // again, mid-way
  EXPECT_EQ(image->sprite, "game/cloud0");
  engine.StepFrames(24);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(image->sprite, "game/cloud3") << "a finished state holds its last picture";
}

TEST_F(UiAnimator, HidesOnEndAndReportsTheFinishedState) {
  animator->hideOnEnd = true;
  std::vector<std::string> finished;
  animator->onFinished.AddListener([&](const std::string& s) { finished.push_back(s); });
  animator->Play("cloud");
  // One frame short of the end, to show that the last picture gets its full six frames before the
  // object hides.
  engine.StepFrames(23);
  EXPECT_TRUE(poof->activeSelf());
  engine.Step();
  EXPECT_FALSE(poof->activeSelf());
  EXPECT_EQ(finished, std::vector<std::string>{"cloud"});
}

TEST_F(UiAnimator, FrameCallbacksAndLoopsNeverSkipAFrame) {
  std::vector<int> seen;
  // No pictures, 30 frames per second, looping, three frames long: such a state only drives its
  // callback.
  AnimationState pulse{"coin", {}, 30, true, 3};
  pulse.onFrame = [&](int f) { seen.push_back(f); };
  animator->AddState(pulse);
  animator->Play("coin");
  engine.StepFrames(14);  // 30 fps: a frame every other engine frame, wrapping after 3
  // Play reports frame 0 itself, and 14 engine frames give seven more, so eight entries in all.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
  EXPECT_TRUE(animator->IsPlaying("coin"));

  animator->Play("missing");
  EXPECT_TRUE(animator->IsPlaying("coin")) << "an unknown state changes nothing";
}

}  // namespace
