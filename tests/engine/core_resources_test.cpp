/*
 * Checks how Resources turns a name into a path and reads its bytes, either through an installed
 * ContentFiles layer or from the disk. The first three tests install a fake backed by a map, whose
 * lambdas record the paths asked for, so the order of probing can be compared as well as the
 * answer. The last test installs an empty layer and works on a real temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Resources.h"

namespace engine {
namespace {

// A content layer that knows only the files put in it, as an app archive would.
struct FakeFiles {
  std::map<std::string, std::string> files;
  // Existence questions land here; reads are not recorded.
  mutable std::vector<std::string> asked;
  // Both lambdas capture `this`, so the fake must stay in place and outlive the Resources using
  // it. Files added to the map later show through a layer already handed out.
  ContentFiles Layer() {
    return {[this](const std::string& f) {
              asked.push_back(f);
              return files.count(f) > 0;
            },
            [this](const std::string& f, std::string& bytes) {
              auto it = files.find(f);
              if (it == files.end()) return false;
              bytes = it->second;
              return true;
            }};
  }
};

TEST(ResourcesFiles, LookupsAndReadsGoThroughTheInstalledLayer) {
  FakeFiles fake;
  fake.files = {{"pack/icons/water.svg", "<svg/>"}, {"pack/game/bg.webp", "RIFF"}, {"pack/db/game.db", "SQLite"}};
  Resources res;
  res.SetContentDir("pack");
  res.SetContentFiles(fake.Layer());
  EXPECT_EQ(res.ImageFile("icons/water"), "pack/icons/water.svg");  // .png asked first, then .svg
  // The list is never cleared, so this comparison has to come before the next lookup.
  EXPECT_EQ(fake.asked, (std::vector<std::string>{"pack/icons/water.png", "pack/icons/water.svg"}));
  EXPECT_EQ(res.ImageFile("icons/fire"), "");
  EXPECT_EQ(res.ImageFile("game/bg"), "pack/game/bg.webp");  // the browser's large pictures
  EXPECT_EQ(res.File("db/game.db"), "pack/db/game.db");
  std::string bytes;
  ASSERT_TRUE(res.Read(res.File("db/game.db"), bytes));
  EXPECT_EQ(bytes, "SQLite");
  EXPECT_FALSE(res.Read("pack/none", bytes));
  EXPECT_EQ(bytes, "SQLite");  // a failed read leaves the caller's bytes alone
}

TEST(ResourcesFiles, AnEmptyContentFolderMeansPathsRelativeToThePlatform) {
  FakeFiles fake;
  fake.files = {{"font/AsapBold.ttf", "ttf"}};
  Resources res;
  res.SetContentFiles(fake.Layer());
  res.SetContentDir("");
  EXPECT_EQ(res.FontFile("font/AsapBold"), "font/AsapBold.ttf");
  // The trailing slash must not be doubled: "pack/" and "x" join to "pack/x".
  res.SetContentDir("pack/");
  EXPECT_EQ(res.File("x"), "");
  EXPECT_EQ(fake.asked.back(), "pack/x");
}

TEST(ResourcesFiles, InstallingALayerForgetsWhatTheOldOneFound) {
  FakeFiles fake;
  Resources res;
  res.SetContentDir("pack");
  res.SetContentFiles(fake.Layer());
  EXPECT_EQ(res.SoundFile("sounds/coin"), "");
  fake.files["pack/sounds/coin.wav"] = "RIFF";
  // The miss above may be remembered; installing again, even from the same fake, must make the
  // lookup ask anew.
  res.SetContentFiles(fake.Layer());
  EXPECT_EQ(res.SoundFile("sounds/coin"), "pack/sounds/coin.wav");
}

TEST(ResourcesFiles, TheDiskServesWhatALayerLeavesOpen) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ta_resources_" + std::to_string(::getpid()));
  fs::create_directories(dir / "icons" / "folder.png");  // a folder is not a picture
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // lookup.
  std::ofstream(dir / "icons" / "stone.png", std::ios::binary) << "PNG";
  Resources res;
  res.SetContentDir(dir.string());
  res.SetContentFiles({});  // both members empty: the disk
  EXPECT_EQ(res.ImageFile("icons/stone"), (dir / "icons" / "stone.png").string());
  EXPECT_EQ(res.ImageFile("icons/folder"), "");
  std::string bytes;
  ASSERT_TRUE(res.Read(res.ImageFile("icons/stone"), bytes));
  EXPECT_EQ(bytes, "PNG");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
