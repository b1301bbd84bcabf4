/*
 * Feeds hand-made SDL events to SdlInputRouter and reads the outcome from Input, with no window or
 * device involved. A test hands over its events, calls Input::BeginFrame and only then looks at
 * presses, releases and the position. What Handle returns is checked as well: false stands for the
 * end of the run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SdlInput.h"

namespace engine::render {
namespace {

// The event is zeroed first, so fields left unset here, such as the modifiers, hold no stray
// values.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}
// Motion and button events are different members of the SDL_Event union, so the type decides which
// one is filled.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}
// SDL reports touches as fractions of the window, so x and y run from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class InputRouterTest : public ::testing::Test {
 protected:
  // The window is half the logical size; touch positions are fractions of 720x1280.
  SdlInputRouter Router(bool escapeQuits) {
    return SdlInputRouter(
        input,
        [](float x, float y) {
          return Vec2{x * 2, y * 2};
        },
        [](float x, float y) {
          return Vec2{x * 720, y * 1280};
        },
        escapeQuits);
  }
  Input input;
};

TEST_F(InputRouterTest, EscapeIsTheBackKeyExceptOnTheDesktopProfile) {
  SdlInputRouter phone = Router(false);
  EXPECT_TRUE(phone.Handle(Key(SDLK_ESCAPE)));
  input.BeginFrame();
  EXPECT_TRUE(input.GetBackKeyDown());

  SdlInputRouter desktop = Router(true);
  EXPECT_FALSE(desktop.Handle(Key(SDLK_ESCAPE)));
  // The phone router wrote to the same Input, so this new frame also has to drop its back press.
  input.BeginFrame();
  EXPECT_FALSE(input.GetBackKeyDown());
}

TEST_F(InputRouterTest, AndroidBackKeyIsTheBackKeyEverywhere) {
  for (bool escapeQuits : {false, true}) {
    SdlInputRouter router = Router(escapeQuits);
    EXPECT_TRUE(router.Handle(Key(SDLK_AC_BACK)));
    EXPECT_TRUE(router.Handle(Key(SDLK_AC_BACK, true)));  // held: no second press
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    // One frame later no press may be left; the held repeat must not have queued a second.
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
  }
}

TEST_F(InputRouterTest, MouseBecomesThePointerInLogicalPixels) {
  SdlInputRouter router = Router(false);
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerDown());
  // Window position 100, 200 doubled by the mouse mapping.
  EXPECT_EQ(input.PointerPosition(), (Vec2{200, 400}));
  router.Handle(Mouse(SDL_MOUSEMOTION, 110, 210));
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 210));
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), (Vec2{220, 420}));
}

TEST_F(InputRouterTest, OnlyTheFirstFingerCountsAndTouchMiceAreIgnored) {
  SdlInputRouter router = Router(false);
  router.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // SDL can echo a touch as a mouse event with this id; if it counted, it would put the pointer at
  // 2, 2.
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  router.Handle(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
  router.Handle(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f));
  router.Handle(Finger(SDL_FINGERUP, 2, 0.2f, 0.2f));
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerDown());
  // Half of 720x1280, from the first finger; the second would have given 72, 128.
  EXPECT_EQ(input.PointerPosition(), (Vec2{360, 640}));
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointer());  // the second finger's release did not end the press
  router.Handle(Finger(SDL_FINGERMOTION, 1, 0.25f, 0.75f));
  router.Handle(Finger(SDL_FINGERUP, 1, 0.25f, 0.75f));
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), (Vec2{180, 960}));
}

TEST_F(InputRouterTest, ClosingTheWindowEndsTheRun) {
  SdlInputRouter router = Router(false);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(router.Handle(quit));
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_FALSE(router.Handle(close));
}

}  // namespace
}  // namespace engine::render
