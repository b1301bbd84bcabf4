/*
 * Checks how queued pointer and back key events become the flags and position of a frame. Events
 * are queued first and take effect at BeginFrame, which the first two tests call by hand and the
 * engine calls itself before behaviours update. A table of letter scripts covers the flags, a
 * second test follows the position, and the last one sends a tap through a whole engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

// What one frame saw, as letters: P pressed, H held, R released, B back key.
std::string Flags(const Input& in) {
  std::string s;
  if (in.GetPointerDown()) s += 'P';
  if (in.GetPointer()) s += 'H';
  if (in.GetPointerUp()) s += 'R';
  if (in.GetBackKeyDown()) s += 'B';
  return s;
}

// Queues one frame's events, written as letters: d down, m move, u up, b back.
void Queue(Input& in, const std::string& events) {
  // The positions are arbitrary, since Flags does not look at them; a letter not listed here is
  // ignored.
  for (char e : events) {
    if (e == 'd') in.PointerDown({10, 20});
    if (e == 'm') in.PointerMove({30, 40});
    if (e == 'u') in.PointerUp({50, 60});
    if (e == 'b') in.BackKey();
  }
}

TEST(Input, FlagsAcrossFrames) {
  struct Case {
    const char* name;
    std::vector<std::string> events;  // queued before each frame
    std::vector<std::string> seen;
  };
  // A frame takes at most one press or release and leaves later ones queued, so a quick tap is
  // still seen as a press and then a release: "dudu" needs four frames, PH R PH R. Back keys do
  // not queue up that way: "bb" gives a single B.
  for (const Case& c : std::vector<Case>{
           {"press, hold, release", {"d", "m", "", "u", ""}, {"PH", "H", "H", "R", ""}},
           {"tap within one frame", {"du", "", ""}, {"PH", "R", ""}},
           {"two taps within one frame", {"dudu", "", "", ""}, {"PH", "R", "PH", "R"}},
           {"release and press again", {"d", "ud", ""}, {"PH", "R", "PH"}},
           {"back key for one frame", {"b", "", "bb", ""}, {"B", "", "B", ""}},
           {"back key while held", {"d", "b", "u"}, {"PH", "HB", "R"}},
           {"release without a press", {"u", "m"}, {"", ""}},
           {"second press while held", {"d", "d", "u"}, {"PH", "H", "R"}},
       }) {
    SCOPED_TRACE(c.name);
    // A fresh Input for each case, so that a pointer still held cannot leak into the next one.
    Input in;
    std::vector<std::string> seen;
    // The expected list sets the number of frames; should the events run out sooner, the remaining
    // frames get nothing new.
    for (size_t f = 0; f < c.seen.size(); ++f) {
      if (f < c.events.size()) Queue(in, c.events[f]);
      in.BeginFrame();
      seen.push_back(Flags(in));
    }
    EXPECT_EQ(seen, c.seen);
  }
}

TEST(Input, PositionFollowsEveryPointerEvent) {
  Input in;
  in.PointerMove({5, 6});  // a mouse hovering before any press
  in.BeginFrame();
  EXPECT_EQ(in.PointerPosition(), (Vec2{5, 6}));

  in.PointerDown({100, 200});
  in.PointerMove({110, 210});
  in.PointerMove({120, 230});
  in.BeginFrame();
  EXPECT_EQ(in.PointerPosition(), (Vec2{120, 230})) << "the last move of the frame";

  in.PointerUp({130, 240});
  // Queued together with the release, but held over to the next frame, and its position with it.
  in.PointerDown({300, 400});
  in.BeginFrame();
  EXPECT_EQ(in.PointerPosition(), (Vec2{130, 240})) << "the release is seen where it happened";
  in.BeginFrame();
  EXPECT_EQ(in.PointerPosition(), (Vec2{300, 400}));
}

// Behaviours see the frame's input during Update, after the engine read the queue.
struct PressCounter : Behaviour {
  int presses = 0, releases = 0;
  Vec2 lastPress;
  void Update() override {
    const Input& in = engine().input;
    if (in.GetPointerDown()) {
      ++presses;
      lastPress = in.PointerPosition();
    }
    if (in.GetPointerUp()) ++releases;
  }
};

TEST(Input, EngineFramesDeliverInjectedTaps) {
  Engine engine;
  auto* counter = engine.CreateObject("counter")->AddComponent<PressCounter>();
  engine.Step();
  engine.input.PointerDown({360, 640});
  engine.input.PointerUp({360, 640});
  // One frame for the press, one for the release, and an idle one to show that neither is reported
  // twice.
  engine.StepFrames(3);
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->releases, 1);
  EXPECT_EQ(counter->lastPress, (Vec2{360, 640}));
  // (360, 640) is the middle of a 720 by 1280 screen, which is the world's origin.
  EXPECT_EQ(engine.ScreenToWorld(counter->lastPress), (Vec2{0, 0}));
}

}  // namespace
