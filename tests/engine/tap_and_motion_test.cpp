// Telling a tap from a drag for code that reads the pointer itself, and calm motion as the
// tweens run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

// The tap check looks at the whole path of the press, not just its two ends. The wobble strays
// about 7 pixels at most, from (100, 100) to (106, 104), and stays a tap. The last case is
// released exactly where it went down, yet fails because it was 40 pixels away in between.
TEST(ReleasedAsTap, OnlyAPressThatNeverWanderedPastTheThreshold) {
  struct Case {
    const char* name;
    std::vector<Vec2> moves;  // while held, one frame each
    Vec2 release;
    bool tap;
  };
  // 720 x 1280: one canvas unit is one pixel, so the threshold is 12 pixels.
  for (const Case& c : std::vector<Case>{
           {"press and release in place", {}, {100, 100}, true},
           {"a finger's wobble", {{106, 104}, {103, 98}}, {104, 101}, true},
           {"released past the threshold", {}, {100, 130}, false},
           {"out and back to where it went down", {{140, 100}, {110, 100}}, {100, 100}, false},
       }) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.input.PointerDown({100, 100});
    engine.Step();
    EXPECT_FALSE(engine.events.ReleasedAsTap()) << "nothing is released yet";
    // One step per move, so the engine sees the far point as a position of its own before the
    // release arrives.
    for (Vec2 m : c.moves) {
      engine.input.PointerMove(m);
      engine.Step();
    }
    engine.input.PointerUp(c.release);
    engine.Step();
    EXPECT_EQ(engine.events.ReleasedAsTap(), c.tap);
    engine.Step();
    EXPECT_FALSE(engine.events.ReleasedAsTap()) << "only in the frame of the release";
  }
}

TEST(CalmMotion, OvershootingCurvesSettlePlainlyAndOthersStay) {
  Motion calm;
  calm.reduced = true;
  Motion lively;
  // The loop walks the enum's raw values, so a curve added after InOutBounce is not covered until
  // this bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    if (e == 1 || e == 2) continue;  // linear has one value
    Ease ease = static_cast<Ease>(e);
    SCOPED_TRACE(EaseName(ease));
    EXPECT_EQ(lively.Calm(ease), ease);
    EaseFamily family = FamilyOf(ease);
    bool springs = family == EaseFamily::Back || family == EaseFamily::Elastic || family == EaseFamily::Bounce;
    // The direction survives the swap: OutBack becomes OutCubic, while a curve such as InSine
    // comes back as it was.
    EXPECT_EQ(calm.Calm(ease), springs ? MakeEase(EaseFamily::Cubic, DirectionOf(ease)) : ease);
  }
  EXPECT_FLOAT_EQ(calm.Glide(0.4f), 0.4f * Motion::kReducedGlide);
  EXPECT_FLOAT_EQ(lively.Glide(0.4f), 0.4f);
}

TEST(CalmMotion, ATweenNeverOvershootsYetEndsOnTheSameFrame) {
  std::vector<int> ends;
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "calm" : "lively");
    Engine engine;
    engine.motion.reduced = reduced;
    GameObject* o = engine.CreateObject("panel");
    int endedAt = -1;
    engine.tweens.LocalMoveY(o, 100, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
      endedAt = static_cast<int>(engine.time.frameCount);
    });
    float highest = 0;
    // The tween lasts 0.5 s, 30 frames at 60 fps, so 40 frames run past its end in both modes.
    for (int f = 0; f < 40; ++f) {
      engine.Step();
      highest = std::max(highest, o->transform().localPosition.y);
    }
    EXPECT_FLOAT_EQ(o->transform().localPosition.y, 100);
    if (reduced)
      EXPECT_LE(highest, 100.f);
    else
      EXPECT_GT(highest, 100.f) << "the back curve overshoots";
    ends.push_back(endedAt);
  }
  // Without this check two tweens that never completed would both leave -1 and pass as equal.
  EXPECT_GT(ends[0], 0);
  EXPECT_EQ(ends[1], ends[0]) << "the completion keeps its moment";
}

}  // namespace
