/*
 * Checks SdlContentFiles against real files in a temporary folder: which paths count as existing,
 * and what a read leaves in its output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/SdlFiles.h"

namespace engine::render {
namespace {

TEST(SdlContentFiles, ReadsWholeFilesAndTellsMissingOnesAndFoldersApart) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("ta_sdl_files_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  std::string big(200 * 1024, '\0');
  // The pattern runs through all 256 byte values, zero included, so a read that stopped at a zero
  // byte would show.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  std::ofstream(dir / "game.db", std::ios::binary) << big;
  std::ofstream(dir / "empty.txt", std::ios::binary);
  ContentFiles sdl = SdlContentFiles();

  EXPECT_TRUE(sdl.exists((dir / "game.db").string()));
  EXPECT_FALSE(sdl.exists((dir / "none.db").string()));
  EXPECT_FALSE(sdl.exists((dir / "sub").string()));
  // An empty file counts as missing, as a folder does.
  EXPECT_FALSE(sdl.exists((dir / "empty.txt").string()));

  std::string bytes;
  ASSERT_TRUE(sdl.read((dir / "game.db").string(), bytes));
  EXPECT_EQ(bytes, big);  // binary and longer than one read
  // A failed read returns false and leaves the earlier length in place.
  EXPECT_FALSE(sdl.read((dir / "none.db").string(), bytes));
  EXPECT_EQ(bytes.size(), big.size());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::render
