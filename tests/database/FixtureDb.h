#pragma once
// The database tests run on a small shipped database compiled from tests/fixtures/content.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/boot/BootSceneDatabase.h"
#include "tools/content/ContentParser.h"
#include "tools/content/DbWriter.h"

namespace fixture {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline const char* const kContentFixture = TA_SOURCE_DIR "/tests/fixtures/content";
// The content fixture with a fourth world.
inline const char* const kFourWorldsFixture = TA_SOURCE_DIR "/tests/fixtures/four_worlds";

// Compiles the fixture sources of `dir` into `path`; fails the test on any parse or write problem.
inline void CompileFixture(const fs::path& path, const char* dir = kContentFixture) {
  content::SourceFiles files;
  std::vector<content::Problem> problems;
  ASSERT_TRUE(content::ReadSourceDir(dir, files, problems));
  const content::Content parsed = content::ParseContent(files, "", problems);
  ASSERT_TRUE(problems.empty()) << problems.front().ToString();
  std::string error;
  ASSERT_TRUE(content::WriteDatabase(parsed, path.string(), error)) << error;
}

// A fresh folder per test with the compiled shipped database and a working path inside
// a data folder that does not exist yet.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetLogOnce();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root = fs::temp_directory_path() / ("ta_db_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    shipped = root / "shipped" / "game.db";
    working = root / "data" / "game.db";
    fs::create_directories(shipped.parent_path());
    CompileFixture(shipped);
  }

  void TearDown() override {
    db.dbManager.Close();
    engine::SetLogSink(nullptr);
    fs::remove_all(root);
  }

  bool Open() { return db.OpenDatabase(shipped.string(), working.string()); }

  fs::path root, shipped, working;
  std::vector<std::string> errors, infos;
  game::BootSceneDatabase db;
};

}  // namespace fixture
