#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SpareSurfaces.h"

namespace engine::render {
namespace {

// A buffer is lent again only once nobody holds what it was lent as: a frame still to be
// compared or drawn keeps its pixels.
TEST(SpareSurfacesTest, ABufferStillHeldIsNotLentAgain) {
  SpareSurfaces spares(2);
  SDL_Surface* first = spares.Lend(40, 30);
  ASSERT_NE(first, nullptr);
  ++first->refcount;  // a frame holds it
  SDL_FreeSurface(first);
  SDL_Surface* second = spares.Lend(38, 31);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->pixels, first->pixels);
  EXPECT_EQ(second->w, 38);
  EXPECT_EQ(second->h, 31);
  SDL_Surface* third = spares.Lend(10, 10);  // both held: a plain surface of its own
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third->pixels, first->pixels);
  EXPECT_NE(third->pixels, second->pixels);
  SDL_FreeSurface(third);
  SDL_FreeSurface(first);  // the frame lets go
  SDL_FreeSurface(second);
  SDL_Surface* again = spares.Lend(20, 50);  // taller than either: a larger buffer
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->w, 20);
  EXPECT_EQ(again->h, 50);
  SDL_FillRect(again, nullptr, 0xff102030u);  // every row of it is there to write
  SDL_FreeSurface(again);
}

}  // namespace
}  // namespace engine::render
