/*
 * Drives tweens through the engine's own frame steps and reads the results back from the objects
 * they move. A tween is started on the manager, shaped by chained setters, then advanced by Step
 * or StepSeconds; creation itself writes nothing. The tests fix when the start value is read,
 * where loops and custom curves end, and in which frame completion runs. The later ones cover
 * lifetime: killing by object, by scene or by handle, callbacks that change the set of tweens
 * during an update, and targets that are destroyed while a tween still names them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// gtest builds a new fixture for each test, so no tween or object carries over. The members depend
// on their order: engine has to exist before obj is created in it and before tweens can refer to
// its manager.
struct TweenTest : ::testing::Test {
  Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  TweenManager& tweens = engine.tweens;
};

// One row per property: how to start a tween of it and how to read it back.
struct PropertyCase {
  // The name labels failures and also names the object made for the row.
  const char* name;
  std::function<Tween(TweenManager&, GameObject*, float to, float duration)> start;
  std::function<float(GameObject*)> read;
  // Sets the property so that read returns the same number. For the world rows this means taking
  // off the parent's position, which ties those rows to the parent made in the test below.
  std::function<void(GameObject*, float)> write;
};

// Returns a reference, so tests can both read the position and assign to it.
float& LocalX(GameObject* o) { return o->transform().localPosition.x; }

// The parent stands at (10, 20, 1), hence the 10, 20 and 1 taken off in the world rows. Writing
// world x = 2 stores local x = -8.
const std::vector<PropertyCase> kProperties = {
    {"local x", [](auto& t, auto* o, float v, float d) { return t.LocalMoveX(o, v, d); },
     [](auto* o) { return o->transform().localPosition.x; },
     [](auto* o, float v) { o->transform().localPosition.x = v; }},
    {"local y", [](auto& t, auto* o, float v, float d) { return t.LocalMoveY(o, v, d); },
     [](auto* o) { return o->transform().localPosition.y; },
     [](auto* o, float v) { o->transform().localPosition.y = v; }},
    {"local z", [](auto& t, auto* o, float v, float d) { return t.LocalMoveZ(o, v, d); },
     [](auto* o) { return o->transform().localPosition.z; },
     [](auto* o, float v) { o->transform().localPosition.z = v; }},
    {"world x", [](auto& t, auto* o, float v, float d) { return t.MoveX(o, v, d); },
     [](auto* o) { return o->transform().Position().x; },
     [](auto* o, float v) { o->transform().localPosition.x = v - 10; }},
    {"world y", [](auto& t, auto* o, float v, float d) { return t.MoveY(o, v, d); },
     [](auto* o) { return o->transform().Position().y; },
     [](auto* o, float v) { o->transform().localPosition.y = v - 20; }},
    {"world z", [](auto& t, auto* o, float v, float d) { return t.MoveZ(o, v, d); },
     [](auto* o) { return o->transform().Position().z; },
     [](auto* o, float v) { o->transform().localPosition.z = v - 1; }},
    {"scale", [](auto& t, auto* o, float v, float d) { return t.Scale(o, v, d); },
     [](auto* o) { return o->transform().localScale.z; },  // all axes move alike
     [](auto* o, float v) {
       // All three axes start alike, so reading z alone shows that the uniform scale reaches more
       // than x and y.
       o->transform().localScale = {v, v, v};
     }},
    {"scale x", [](auto& t, auto* o, float v, float d) { return t.ScaleX(o, v, d); },
     [](auto* o) { return o->transform().localScale.x; },
     [](auto* o, float v) { o->transform().localScale.x = v; }},
    {"scale y", [](auto& t, auto* o, float v, float d) { return t.ScaleY(o, v, d); },
     [](auto* o) { return o->transform().localScale.y; },
     [](auto* o, float v) { o->transform().localScale.y = v; }},
    {"rotation z", [](auto& t, auto* o, float v, float d) { return t.RotateZ(o, v, d); },
     [](auto* o) { return o->transform().localRotation; },
     [](auto* o, float v) { o->transform().localRotation = v; }},
    {"opacity", [](auto& t, auto* o, float v, float d) { return t.Fade(o, v, d); },
     [](auto* o) { return o->opacity; }, [](auto* o, float v) { o->opacity = v; }},
    {"custom (getter/setter)",
     [](auto& t, auto* o, float v, float d) {
       // The getter and setter capture the object pointer by value, because they are called in
       // later frames, after this lambda has returned.
       return t.To(
           o, [o] { return o->transform().sizeDelta.x; }, [o](float w) { o->transform().sizeDelta.x = w; }, v,
           d);
     },
     [](auto* o) { return o->transform().sizeDelta.x; },
     [](auto* o, float v) { o->transform().sizeDelta.x = v; }},
};

// The same run for each row: from 2 to 6 in one second. InQuad at half time gives 0.5 * 0.5 =
// 0.25, so the property must read 2 + 4 * 0.25 = 3 there. A linear curve would give 4, so the
// check also proves that the ease is applied.
TEST_F(TweenTest, EveryPropertyMovesFromItsStartValueToTheTarget) {
  GameObject* parent = engine.CreateObject("parent");
  parent->transform().localPosition = {10, 20, 1};  // world and local differ
  for (const PropertyCase& p : kProperties) {
    GameObject* o = engine.CreateObject(p.name, parent);
    p.write(o, 2);
    // The completion captures this by reference. That holds because the tween ends within the same
    // turn of the loop, before the counter goes out of scope.
    int completed = 0;
    p.start(tweens, o, 6, 1).SetEase(Ease::InQuad).OnComplete([&] { ++completed; });
    engine.StepSeconds(0.5);
    EXPECT_NEAR(p.read(o), 2 + 4 * 0.25f, 1e-4) << p.name;
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(p.read(o), 6) << p.name << " lands on the target";
    EXPECT_EQ(completed, 1) << p.name;
    EXPECT_FALSE(tweens.IsTweening(o)) << p.name;
  }
}

// Three tweens run on one object at once. If one of them wrote the whole vector instead of its own
// axis, it would put back old values over the others.
TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesAlone) {
  tweens.ScaleX(obj, 0.5f, 0.1f);
  tweens.ScaleY(obj, 0.25f, 0.1f);
  tweens.MoveX(obj, 3, 0.1f);
  engine.StepSeconds(0.1);
  Transform& t = obj->transform();
  EXPECT_EQ(t.localScale.x, 0.5f);
  EXPECT_EQ(t.localScale.y, 0.25f);
  EXPECT_EQ(t.localScale.z, 1.f);
  EXPECT_EQ(t.localPosition.y, 0.f);
}

// The start value belongs to the end of the delay, not to the call that made the tween. The
// position is changed from 10 to 50 during the delay, so half way to 100 is 75, not 55. The
// relative turn likewise starts from 30 and ends at 30 - 360 = -330.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  LocalX(obj) = 10;
  tweens.LocalMoveX(obj, 100, 1).SetDelay(0.5f);
  obj->transform().localRotation = 0;
  tweens.RotateZ(obj, -360, 2).SetRelative().SetDelay(0.5f);
  engine.StepSeconds(0.25);
  EXPECT_EQ(LocalX(obj), 10.f) << "nothing is written during the delay";
  LocalX(obj) = 50;
  obj->transform().localRotation = 30;
  // Brings the clock to 1 s: the delay ended at 0.5 s and the one-second move is half done.
  engine.StepSeconds(0.75);
  EXPECT_NEAR(LocalX(obj), 75, 1e-3) << "half way from the value at the start";
  // Reaches 2.5 s, exactly the 0.5 s delay plus the 2 s of the turn.
  engine.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(LocalX(obj), 100);
  EXPECT_FLOAT_EQ(obj->transform().localRotation, -330) << "relative to the start value";
}

TEST_F(TweenTest, LoopsRunAsAsked) {
  struct LoopCase {
    LoopType type;
    // The number of runs, where -1 repeats without end.
    int loops;
    Ease ease;
    double at;  // seconds; each run lasts 1 s
    float expected;
    bool completed;
  };
  // All rows move x from 0 to 10. In the InQuad row the second run is a quarter done at 1.25 s, so
  // it shows the curve at 0.75: 0.5625 * 10 = 5.625. Easing the return run forwards instead would
  // give 9.375. An incremental run starts where the last one ended, so 1.5 s gives 10 + 5 = 15. An
  // even number of yoyo runs ends at the start, an odd number at the target.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, Ease::Linear, 1.25, 2.5f, false},
      {LoopType::Restart, 3, Ease::Linear, 3.0, 10, true},
      {LoopType::Yoyo, 2, Ease::Linear, 0.5, 5, false},
      {LoopType::Yoyo, 2, Ease::Linear, 1.25, 7.5f, false},
      {LoopType::Yoyo, 2, Ease::InQuad, 1.25, 5.625f, false},  // played backwards in time
      {LoopType::Yoyo, 2, Ease::Linear, 2.0, 0, true},
      {LoopType::Yoyo, 3, Ease::Linear, 3.0, 10, true},
      {LoopType::Yoyo, -1, Ease::Linear, 10.25, 2.5f, false},
      {LoopType::Yoyo, -1, Ease::Linear, 11.25, 7.5f, false},
      {LoopType::Incremental, 2, Ease::Linear, 1.5, 15, false},
      {LoopType::Incremental, 2, Ease::Linear, 2.0, 20, true},
      {LoopType::Restart, 0, Ease::Linear, 1.0, 10, true},  // 0 runs once
  };
  for (const LoopCase& c : cases) {
    // A fresh engine for each row, so the clock starts at zero and no earlier row's tween is still
    // running.
    Engine e;
    GameObject* o = e.CreateObject("o");
    int completed = 0;
    e.tweens.LocalMoveX(o, 10, 1).SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] { ++completed; });
    e.StepSeconds(c.at);
    std::string row = "loops " + std::to_string(c.loops) + " type " +
                      std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.at);
    EXPECT_NEAR(o->transform().localPosition.x, c.expected, 1e-3) << row;
    EXPECT_EQ(completed, c.completed ? 1 : 0) << row;
    // Two more seconds let some unfinished rows complete and give finished ones the chance to
    // complete again, so the count may be 0 or 1 but not more.
    e.StepSeconds(2);
    EXPECT_LE(completed, 1) << row << ": completion runs once";
  }
}

// The curve's value scales the distance to the target and is not limited to 0 to 1. With a
// distance of 0.1, the key value -1 puts the object at -0.1, on the far side of its start. The
// curve's last key is 0, so the tween completes at its start and not at its target.
TEST_F(TweenTest, KeyCurveEaseShakesAndEndsWhereTheCurveEnds) {
  KeyCurve shake({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
  bool done = false;
  tweens.MoveX(obj, 0.1f, 1).SetEase(shake).OnComplete([&] { done = true; });
  engine.StepSeconds(0.25);
  EXPECT_NEAR(obj->transform().Position().x, 0.1f, 1e-5);
  engine.StepSeconds(0.5);
  EXPECT_NEAR(obj->transform().Position().x, -0.1f, 1e-5);
  engine.StepSeconds(0.25);
  EXPECT_EQ(obj->transform().Position().x, 0.f) << "back at its start";
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, ZeroLengthLandsOnTheNextUpdate) {
  LocalX(obj) = 5;
  int completed = 0;
  tweens.LocalMoveX(obj, 42, 0).OnComplete([&] { ++completed; });
  tweens.Fade(obj, 0, 0).SetDelay(0.1f);
  EXPECT_EQ(LocalX(obj), 5.f) << "nothing happens at creation";
  engine.Step();
  EXPECT_EQ(LocalX(obj), 42.f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(obj->opacity, 1.f);
  // Together with the step above this makes six frames, which is the 0.1 s of the delay at 60 fps.
  engine.StepFrames(5);
  EXPECT_EQ(obj->opacity, 0.f) << "a delayed zero-length tween lands when its delay ends";
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionCanChainTweensWithoutLosingTime) {
  // The anvil pulse: grow, then shrink, then grow again, for ever.
  std::function<void()> expand, shrink;
  int turns = 0;
  expand = [&] {
    ++turns;
    tweens.Scale(obj, 1.15f, 0.5f).SetEase(Ease::OutCirc).OnComplete(shrink);
  };
  shrink = [&] {
    ++turns;
    tweens.Scale(obj, 0.95f, 0.5f).SetEase(Ease::InSine).OnComplete(expand);
  };
  // This call is turn 1. Completions at 0.5, 1.0, 1.5 and 2.0 s start turns 2 to 5, so no frame is
  // lost between one tween and the next. The last of them has started by 2.0 s but not yet written
  // anything, which is why the scale still reads 0.95.
  expand();
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1.15f);
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 0.95f);
  engine.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 0.95f);
  EXPECT_EQ(turns, 5);
  EXPECT_EQ(tweens.ActiveCount(), 1) << "one step of the pulse at a time";

  // The kill runs no completion, so nothing starts the next half and the chain ends here.
  EXPECT_EQ(tweens.Kill(obj), 1);
  engine.StepSeconds(1);
  EXPECT_FALSE(tweens.IsTweening(obj));
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 0.95f);
}

// The manager's set of tweens changes while it is being updated: one callback adds 100 tweens in a
// single frame, another kills some, kills all and starts again. Tweens made inside a callback must
// neither run in the same update nor upset the walk over the ones already there.
TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  GameObject* other = engine.CreateObject("other");
  tweens.LocalMoveX(other, 100, 1);
  // Both zero-length tweens set the same flag, so the position checks at the end tell which of
  // them ran: x has moved to 3, while y is still 0.
  bool landed = false;
  tweens.Fade(obj, 0.5f, 0.1f).OnComplete([&] {
    tweens.Kill(other);
    tweens.LocalMoveY(obj, 7, 0).OnComplete([&] { landed = true; });
    tweens.KillAll();  // kills the tween just made as well
    tweens.LocalMoveX(obj, 3, 0).OnComplete([&] { landed = true; });
  });
  int spawned = 0;
  tweens.LocalMoveZ(obj, 1, 0).OnUpdate([&] {
    // The counter lives outside the callback, so a further call would add nothing.
    for (; spawned < 100; ++spawned) tweens.Scale(other, 2, 1);
  });
  engine.StepSeconds(0.1);
  float frozen = other->transform().localPosition.x;
  EXPECT_GT(frozen, 0.f);
  EXPECT_FALSE(landed) << "a tween made in a callback waits for the next update";
  engine.Step();
  EXPECT_TRUE(landed);
  EXPECT_EQ(LocalX(obj), 3.f);
  EXPECT_EQ(obj->transform().localPosition.y, 0.f);
  EXPECT_EQ(other->transform().localPosition.x, frozen);
  EXPECT_FALSE(tweens.IsTweening(other)) << "the 100 scale tweens went with KillAll";
}

// Being kept is decided by the root and not by the tween's own target: keptChild was never marked
// itself, only its parent was.
TEST_F(TweenTest, KillSceneTweensSparesObjectsKeptAcrossLoads) {
  GameObject* kept = engine.CreateObject("kept");
  engine.DontDestroyOnLoad(kept);
  GameObject* keptChild = kept->AddChild("keptChild");
  GameObject* sceneChild = obj->AddChild("sceneChild");
  bool keptDone = false, sceneDone = false;
  tweens.Fade(keptChild, 0, 0.15f).OnComplete([&] { keptDone = true; });
  tweens.Fade(sceneChild, 0, 0.15f).OnComplete([&] { sceneDone = true; });
  tweens.LocalMoveX(obj, 5, 0.15f);
  // Three frames are 0.05 s, a third of the fade. The killed fade therefore stops near opacity
  // 0.67, which the last check tells apart from a finished one at 0.
  engine.StepFrames(3);
  tweens.KillSceneTweens();
  EXPECT_TRUE(tweens.IsTweening(keptChild)) << "a tween below a kept root runs on";
  EXPECT_FALSE(tweens.IsTweening(sceneChild));
  EXPECT_FALSE(tweens.IsTweening(obj));
  engine.StepSeconds(0.2f);
  EXPECT_TRUE(keptDone);
  EXPECT_FLOAT_EQ(keptChild->opacity, 0);
  EXPECT_FALSE(sceneDone) << "a killed tween runs no completion";
  EXPECT_GT(sceneChild->opacity, 0.5f);
}

TEST_F(TweenTest, KillPerTargetLeavesOtherObjectsRunning) {
  GameObject* other = engine.CreateObject("other");
  int done = 0, otherDone = 0;
  tweens.LocalMoveX(obj, 10, 1).OnComplete([&] { ++done; });
  tweens.Fade(obj, 0, 1).SetDelay(2);
  tweens.LocalMoveX(other, 10, 1).OnComplete([&] { ++otherDone; });
  engine.StepSeconds(0.5);
  // The count includes the fade that is still waiting in its delay.
  EXPECT_EQ(tweens.Kill(obj), 2);
  EXPECT_FALSE(tweens.IsTweening(obj));
  EXPECT_TRUE(tweens.IsTweening(other));
  // Long enough for the delayed fade to have finished if it had survived, so the opacity check is
  // not passed merely by stopping early.
  engine.StepSeconds(3);
  EXPECT_NEAR(LocalX(obj), 5, 1e-3);
  EXPECT_EQ(obj->opacity, 1.f);
  EXPECT_EQ(done, 0) << "a killed tween runs no completion";
  EXPECT_EQ(LocalX(other), 10.f);
  EXPECT_EQ(otherDone, 1);
}

// Killing with completion takes each tween to the end of all its loops and runs its callback. The
// move has not started, so it reads its start of 1 now and lands on 1 + 4 = 5. The fade started by
// a callback is not part of that kill: it is neither counted in the 2 nor finished early.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  LocalX(obj) = 1;
  int done = 0;
  tweens.LocalMoveX(obj, 4, 1).SetRelative().SetDelay(1).OnComplete([&] { ++done; });
  tweens.Scale(obj, 2, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++done;
    tweens.Fade(obj, 0, 1);  // started by a completion: keeps running
  });
  engine.StepSeconds(0.5);
  EXPECT_EQ(tweens.Kill(obj, true), 2);
  EXPECT_EQ(LocalX(obj), 5.f) << "a tween still in its delay reads its start, then lands";
  EXPECT_EQ(obj->transform().localScale.x, 1.f) << "two yoyo runs end where they began";
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(tweens.IsTweening(obj));
  engine.StepSeconds(1);
  EXPECT_EQ(obj->opacity, 0.f);
  EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, TweenOfADestroyedObjectDiesWithoutTouchingIt) {
  GameObject* child = engine.CreateObject("child", obj);
  // Counts every callback below, the custom getter and setter included, so even reading a start
  // value from the doomed child would show.
  int calls = 0;
  tweens.LocalMoveX(obj, 10, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  tweens
      .To(
          child,
          [&] {
            ++calls;
            return 0.f;
          },
          [&](float) { ++calls; }, 1, 0.5f)
      .SetDelay(0.2f);
  Tween zero = tweens.Fade(child, 0, 0);
  GameObject* icon = engine.CreateObject("icon");
  // The icon itself is not destroyed. Only the link ties its tween to obj, so the tween has to end
  // although its own target lives on.
  tweens.LocalMoveX(icon, 10, 1).SetLink(obj).OnComplete([&] { ++calls; });
  // obj takes its child with it, so the tweens on both must stop.
  engine.Destroy(obj);
  EXPECT_FALSE(tweens.IsTweening(obj)) << "destruction pending counts as gone";
  tweens.Kill(obj, true);
  EXPECT_EQ(calls, 0) << "no completion runs for an object on its way out";
  engine.StepSeconds(1);  // the sanitizer catches any touch of freed memory
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(icon->transform().localPosition.x, 0.f) << "a linked tween dies with its link";
  EXPECT_FALSE(zero.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
  Tween first = tweens.LocalMoveX(obj, 10, 0.1f);
  EXPECT_TRUE(first.IsActive());
  engine.StepSeconds(0.1);
  EXPECT_FALSE(first.IsActive());
  Tween second = tweens.Fade(obj, 0, 1);
  bool ran = false;
  // The handle outlives its tween, so late calls have to be harmless. They must not reach the
  // newer tween either, which is why the ids have to differ.
  first.SetDelay(5).OnComplete([&] { ran = true; });  // ended: no effect on anything
  first.Kill(true);
  EXPECT_NE(first.id(), second.id());
  EXPECT_TRUE(second.IsActive());
  engine.StepSeconds(1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(obj->opacity, 0.f);

  Tween x = tweens.LocalMoveX(obj, 0, 1);
  tweens.LocalMoveY(obj, 5, 1);
  // Killed before its first update, so x keeps the 10 it got from the first tween. The y tween on
  // the same object is untouched, unlike with a kill by object.
  x.Kill();
  engine.StepSeconds(1);
  EXPECT_EQ(LocalX(obj), 10.f) << "only the killed handle's tween stopped";
  EXPECT_EQ(obj->transform().localPosition.y, 5.f);
}

// A component passed as target stands for its object, so starting and killing through it match a
// query on the object itself.
TEST_F(TweenTest, ComponentsNameTheirObjectAsTarget) {
  auto* b = obj->AddComponent<Behaviour>();
  tweens.Fade(b, 0, 0.1f);
  EXPECT_TRUE(tweens.IsTweening(obj));
  EXPECT_EQ(tweens.Kill(b), 1);
}

TEST_F(TweenTest, MissingTargetIsLoggedAndIgnored) {
  std::vector<std::string> lines;
  // The view is copied into a string, since the text behind it need not outlast the call.
  SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The cast picks the overload, as a bare nullptr would not say which kind of target is meant.
  // The chained setters must also accept the empty handle that comes back.
  Tween t = tweens.Fade(static_cast<GameObject*>(nullptr), 0, 1).SetDelay(1).OnComplete([] {});
  Tween c = tweens.To(
      obj, nullptr, [](float) {}, 1, 1);
  // Put back before the checks, because the sink holds a reference to the local vector.
  SetLogSink(nullptr);
  EXPECT_FALSE(t);
  EXPECT_FALSE(c);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  // An assert, because the next line indexes the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("no target object"), std::string::npos) << lines[0];
}

}  // namespace
