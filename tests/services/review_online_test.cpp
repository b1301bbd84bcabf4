/*
 * Checks that the review and online services answer after the call that asked, and that they
 * answer once. Review requests and launches settle inside Services::Update, so these tests pump
 * frames by hand and look between them. OnlineServices reports from another thread instead, so its
 * tests count callbacks in an atomic and call Wait before reading the count or the state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "FakePresenters.h"
#include "engine/services/Services.h"

using namespace engine::services;
using namespace testing_services;

namespace {

TEST(Review, RequestAndLaunchCompleteInLaterFrames) {
  Services services;
  FakeStarDialog dialog;
  services.review.SetPresenter(&dialog);
  auto request = services.review.RequestReviewFlow();
  EXPECT_FALSE(request->isDone);
  services.Update(1.f / 60);
  ASSERT_TRUE(request->isDone);
  ASSERT_FALSE(request->error);

  auto launch = services.review.LaunchReviewFlow(request->result);
  EXPECT_EQ(dialog.shown, 1);
  services.Update(1.f / 60);
  EXPECT_FALSE(launch->isDone) << "waits for the player";
  // The answer alone completes nothing: the launch turns done in the next Update.
  dialog.answer(4);
  EXPECT_FALSE(launch->isDone);
  services.Update(1.f / 60);
  EXPECT_TRUE(launch->isDone);
  EXPECT_FALSE(launch->error);
  EXPECT_EQ(services.review.lastStars(), 4);

  auto again = services.review.LaunchReviewFlow(request->result);
  services.Update(1.f / 60);
  EXPECT_TRUE(again->isDone && again->error) << "a ticket launches once";
  EXPECT_EQ(dialog.shown, 1);
}

TEST(Review, WithoutADialogTheRequestFails) {
  Services services;
  auto request = services.review.RequestReviewFlow();
  services.Update(1.f / 60);
  EXPECT_TRUE(request->isDone && request->error);
}

TEST(Online, InitialisationEndsOnAWorkerThreadInEveryState) {
  struct Case {
    std::string environment;
    OnlineState state;
  } cases[] = {{"production", OnlineState::Initialized}, {"staging", OnlineState::Failed}};
  for (const auto& c : cases) {
    OnlineServices online;
    std::atomic<int> ended{0};
    // A returned value means refusal at the call. "staging" is accepted here and fails later, yet
    // its callback still runs once.
    auto error = online.InitializeAsync({c.environment}, [&] { ++ended; });
    ASSERT_FALSE(error) << *error;
    online.Wait();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(online.state(), c.state);
  }
}

TEST(Online, BadNamesAndSecondStartsAreRefusedAtOnce) {
  OnlineServices online;
  std::atomic<int> ended{0};
  for (std::string name : {"", "Prod Env", "prod'; --"})
    EXPECT_TRUE(online.InitializeAsync({name}, [&] { ++ended; })) << name;
  // Refused names leave the service free to start. Of the five calls here just this one is
  // accepted, so the callbacks add up to 1.
  EXPECT_FALSE(online.InitializeAsync({"production"}, [&] { ++ended; }));
  EXPECT_TRUE(online.InitializeAsync({"production"}, [&] { ++ended; }));
  online.Wait();
  EXPECT_EQ(ended, 1);
}

}  // namespace
