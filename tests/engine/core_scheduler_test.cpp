/*
 * Steps engines frame by frame and checks when coroutines and delayed calls run, using the frame
 * numbers and letters that small behaviours record. The expected numbers rest on a step of 1/60
 * second, so 0.4 s is 24 frames. Work is started through a behaviour, moves on as the engine
 * steps, and is dropped when its owner is destroyed. The tests also fix the order of calls within
 * one frame and keep the clocks of two engines apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct Timed : Behaviour {
  std::vector<long long> fired;
  std::vector<std::string> steps;
  bool flag = false;
  void Mark() { fired.push_back(engine().time.frameCount); }
  // Goes through three kinds of wait in turn, noting the frame in which each one ended. The last
  // wait holds a lambda that reads `flag` through `this`, so the behaviour must live as long as
  // the routine is pending.
  Routine Sequence() {
    steps.push_back("first");
    co_await WaitForSeconds(0.4f);
    steps.push_back("after 0.4 at " + std::to_string(engine().time.frameCount));
    co_await NextFrame();
    steps.push_back("next at " + std::to_string(engine().time.frameCount));
    co_await WaitUntil([this] { return flag; });
    steps.push_back("until at " + std::to_string(engine().time.frameCount));
  }
};

TEST(CoreScheduler, RoutineStepsFollowGameTime) {
  Engine engine;
  auto* t = engine.CreateObject("t")->AddComponent<Timed>();
  t->StartCoroutine(t->Sequence());
  EXPECT_EQ(t->steps, (std::vector<std::string>{"first"})) << "first step runs at once";
  engine.StepFrames(24);
  ASSERT_EQ(t->steps.size(), 2u);
  EXPECT_EQ(t->steps[1], "after 0.4 at 24");
  engine.Step();
  EXPECT_EQ(t->steps[2], "next at 25");
  // Frames 26 to 30 pass with the flag false and add nothing; set after frame 30, it is seen in
  // frame 31.
  engine.StepFrames(5);
  EXPECT_EQ(t->steps.size(), 3u);
  t->flag = true;
  engine.Step();
  EXPECT_EQ(t->steps.back(), "until at 31");
  EXPECT_EQ(engine.scheduler.RoutineCount(), 0u);
}

struct Brief : Behaviour {
  int steps = 0;
  // With `early` true the body ends before any suspension, so the start call has no running
  // routine to give a handle for and returns 0.
  Routine EndsAtOnce(bool early) {
    ++steps;
    if (early) co_return;
    co_await NextFrame();
    ++steps;
  }
};

TEST(CoreScheduler, ARoutineThatEndsInItsFirstStepIsDoneAtOnce) {
  Engine engine;
  auto* b = engine.CreateObject("b")->AddComponent<Brief>();
  EXPECT_EQ(b->StartCoroutine(b->EndsAtOnce(true)), 0) << "nothing is left to stop";
  EXPECT_EQ(b->steps, 1);
  EXPECT_NE(b->StartCoroutine(b->EndsAtOnce(false)), 0);
  engine.StepFrames(2);
  // One step from the first routine and two from the second.
  EXPECT_EQ(b->steps, 3);
}

TEST(CoreScheduler, ARoutineWaitsOnItsOwnEnginesClockWhileANewerEngineLives) {
  Engine first;
  first.StepFrames(100);
  Engine second;  // newer, its clock at zero
  auto* t = first.CreateObject("t")->AddComponent<Timed>();
  t->StartCoroutine(t->Sequence());  // outside any frame
  // Started at frame 100, the wait ends at 100 + 24. A deadline taken from the newer engine's
  // clock would be 0.4 s, long past on this one, and the routine would resume too early.
  first.StepFrames(24);
  ASSERT_EQ(t->steps.size(), 2u);
  EXPECT_EQ(t->steps[1], "after 0.4 at 124");
  first.Step();
  EXPECT_EQ(t->steps.back(), "next at 125");
}

TEST(CoreScheduler, RoutinesStopWithOwnerDestroyedOrDeactivated) {
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  auto* ta = a->AddComponent<Timed>();
  ta->StartCoroutine(ta->Sequence());
  GameObject* b = engine.CreateObject("b");
  auto* tb = b->AddComponent<Timed>();
  tb->StartCoroutine(tb->Sequence());

  engine.Destroy(a);
  b->SetActive(false);
  engine.StepFrames(30);
  b->SetActive(true);
  engine.StepFrames(30);
  // Thirty active frames outlast the 24 the wait needs, so a routine that was merely paused would
  // have added a second entry by now.
  EXPECT_EQ(tb->steps.size(), 1u) << "deactivation stops routines for good";
  EXPECT_EQ(engine.scheduler.RoutineCount(), 0u);
}

TEST(CoreScheduler, DelayedCallsRunOnTimeAndStopWithOwner) {
  Engine engine;
  GameObject* go = engine.CreateObject("t");
  auto* t = go->AddComponent<Timed>();
  t->Invoke(&Timed::Mark, 0.6f);
  EXPECT_TRUE(t->IsInvoking(&Timed::Mark));
  engine.StepFrames(40);
  // 0.6 s is 36 frames; the four frames after it show that the call does not repeat.
  EXPECT_EQ(t->fired, (std::vector<long long>{36}));
  EXPECT_FALSE(t->IsInvoking());

  t->InvokeRepeating(&Timed::Mark, 0.5f, 0.5f);
  engine.StepFrames(60);
  // Scheduled at frame 40: the first call comes 30 frames later at 70, the repeat at 100, which is
  // also the last frame run.
  EXPECT_EQ(t->fired, (std::vector<long long>{36, 70, 100}));
  t->CancelInvoke(&Timed::Mark);
  engine.StepFrames(60);
  EXPECT_EQ(t->fired.size(), 3u);

  t->Invoke(&Timed::Mark, 0.1f);
  engine.Destroy(go);
  engine.StepFrames(20);
  EXPECT_FALSE(engine.scheduler.HasInvokes(t, nullptr));
}

TEST(CoreScheduler, InvokeWithZeroDelayWaitsForTheNextFrame) {
  Engine engine;
  auto* t = engine.CreateObject("t")->AddComponent<Timed>();
  t->Invoke(&Timed::Mark, 0);
  EXPECT_TRUE(t->fired.empty());
  engine.Step();
  EXPECT_EQ(t->fired, (std::vector<long long>{1}));
}

// Calls due at one moment run in the order they were scheduled, whatever frame scheduled
// them (0.05 s + 0.45 s is 0.5 s, though that sum rounds below 0.5); a call due earlier in
// the same frame runs before them, and a routine waiting as long resumes after every call.
struct Ordered : Behaviour {
  std::string order;
  void A() { order += 'A'; }
  void B() { order += 'B'; }
  void C() { order += 'C'; }
  void E() { order += 'E'; }
  Routine Wait(float seconds) {
    co_await WaitForSeconds(seconds);
    order += 'R';
  }
};

TEST(CoreScheduler, CallsDueTogetherRunInTheOrderTheyWereScheduled) {
  Engine engine;
  auto* o = engine.CreateObject("o")->AddComponent<Ordered>();
  // Started before the calls and due with them at frame 30, yet its letter must come last.
  o->StartCoroutine(o->Wait(0.5f));
  o->Invoke(&Ordered::A, 0.5f);
  o->Invoke(&Ordered::C, 0.5f);
  engine.StepFrames(3);
  o->Invoke(&Ordered::B, 0.45f);
  engine.StepFrames(26);
  // Frame 29 is at about 0.483 s, so this call is due at about 0.493 s. It runs in frame 30 like
  // the others, but ahead of those due at 0.5 s.
  o->Invoke(&Ordered::E, 0.01f);
  engine.Step();
  EXPECT_EQ(o->order, "EACBR");
}

}  // namespace
