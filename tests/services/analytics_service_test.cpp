/*
 * Tests the analytics service, which appends each event as one line of JSON to a file. Collection
 * starts off, and the callback of an asynchronous dependency check turns it on when the file can
 * be written. The tests therefore wait for that check before they log events or read the file
 * back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "FakePresenters.h"
#include "engine/services/Analytics.h"

using namespace engine::services;
using namespace testing_services;

namespace {

std::string ReadAll(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Analytics, EventsAreWrittenOnlyOnceCollectionIsOn) {
  TempDir dir;
  std::string file = dir.path + "/events/analytics.jsonl";
  AnalyticsService analytics;
  analytics.SetFile(file);
  // Logged while collection is still off, so this event must be missing from the file below.
  analytics.LogEvent(analytics::kEventLevelStart, analytics::kParameterLevel, int64_t{7});

  // The callback runs on another thread, so the flag is atomic; checkThread is read only after the
  // wait.
  std::atomic<bool> reported{false};
  std::thread::id checkThread;
  analytics.CheckDependenciesAsync([&](DependencyStatus status) {
    checkThread = std::this_thread::get_id();
    if (status == DependencyStatus::Available) analytics.SetCollectionEnabled(true);
    reported = true;
  });
  analytics.WaitForDependencyCheck();
  ASSERT_TRUE(reported);
  EXPECT_NE(checkThread, std::this_thread::get_id());
  EXPECT_TRUE(analytics.CollectionEnabled());

  // 5000000000 does not fit in 32 bits, so a narrowed value would show in the file.
  analytics.LogEvent(analytics::kEventLevelEnd, analytics::kParameterLevel, int64_t{5000000000});
  analytics.LogEvent(analytics::kEventScreenView, analytics::kParameterContentType, "menu");
  analytics.LogEvent("level_12_start");
  EXPECT_EQ(ReadAll(file),
            "{\"event\":\"level_end\",\"params\":{\"level\":5000000000}}\n"
            "{\"event\":\"screen_view\",\"params\":{\"content_type\":\"menu\"}}\n"
            "{\"event\":\"level_12_start\",\"params\":{}}\n");
}

TEST(Analytics, NoWritableFolderLeavesCollectionOff) {
  TempDir dir;
  std::ofstream(dir.path + "/blocker") << "a file where a folder should be";
  // Two paths that cannot be written: an empty one, and one whose parent is a regular file.
  for (std::string file : {std::string(), dir.path + "/blocker/analytics.jsonl"}) {
    AnalyticsService analytics;
    analytics.SetFile(file);
    // Starts as the opposite of the expected value, so a callback that is not called fails the
    // test.
    DependencyStatus status = DependencyStatus::Available;
    analytics.CheckDependenciesAsync([&](DependencyStatus s) { status = s; });
    analytics.WaitForDependencyCheck();
    EXPECT_EQ(status, DependencyStatus::Unavailable) << file;
    EXPECT_FALSE(analytics.CollectionEnabled());
  }
}

TEST(Analytics, TextIsEscapedAsJson) {
  // Covers a quote, a backslash, a newline and a control character, in the event name, a key and a
  // value.
  EXPECT_EQ(AnalyticsEventJson("a\"b", {{"p\\", std::string("line\nnext\x01")}, {"x", 0.5}}),
            "{\"event\":\"a\\\"b\",\"params\":{\"p\\\\\":\"line\\nnext\\u0001\",\"x\":0.5}}");
}

}  // namespace
