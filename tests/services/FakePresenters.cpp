/*
 * Loads the game's string table for tests and gives a test an empty folder of its own, removed
 * with the object.
 */
#include "FakePresenters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Localization.h"
#include "game/GameSetup.h"

namespace testing_services {

void LoadShippedTexts(engine::Localization& localization) {
  const auto table = std::filesystem::path(TA_BUILD_DIR) / "content" / game::kStringTablePath;
  EXPECT_TRUE(localization.LoadStrings(table.string()));
}

TempDir::TempDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The path comes only from the test's name, so a second TempDir in one test names the same
  // folder and empties it.
  auto dir = std::filesystem::temp_directory_path() /
             ("ta-services-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  path = dir.string();
}

TempDir::~TempDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

}  // namespace testing_services
