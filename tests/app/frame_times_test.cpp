#include <gtest/gtest.h>

#include "app/FrameTimes.h"

namespace app {
namespace {

TEST(FrameTimes, SummaryKeepsTheFirstFrameAndOnlyTheRecentCosts) {
  FrameTimes times(4);
  EXPECT_EQ(times.SummaryJson(), "{\"frames\":0,\"firstFrameAt\":0,\"meanMs\":0,\"p95Ms\":0,\"maxMs\":0}");
  times.Add(100, 250);  // a slow first frame, pushed out of the ring below
  for (double ms : {1.0, 2.0, 3.0, 6.0}) times.Add(ms, 300);
  EXPECT_EQ(times.Count(), 5u);
  EXPECT_EQ(times.SummaryJson(), "{\"frames\":5,\"firstFrameAt\":250,\"meanMs\":3,\"p95Ms\":6,\"maxMs\":6}");
}

}  // namespace
}  // namespace app
