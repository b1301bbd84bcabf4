/*
 * Boots the game while its shipped database can be reached through the content layer alone. The
 * fixture moves the file away and installs a layer that answers for the old path with the moved
 * file's bytes, counting reads by path. One test follows the boot to the menu; the other swaps in
 * a layer that refuses every read and expects the boot to stop with a message.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

// The shipped database as an app archive holds it: readable through the content layer only,
// not a file on the disk.
class BootFromArchive : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    shipped = (fs::path(config.contentDir) / game::kShippedDatabasePath).string();
    archived = (root / "archive.db").string();
    fs::rename(shipped, archived);
    engine::ContentFiles layer;
    // The layer vouches for the shipped path although nothing lies there; other paths are looked
    // up on the disk as usual.
    layer.exists = [this](const std::string& file) { return file == shipped || fs::is_regular_file(file); };
    layer.read = [this](const std::string& file, std::string& bytes) {
      // Counted before the file is opened, so failed reads count too.
      ++reads[file];
      std::ifstream in(file == shipped ? archived : file, std::ios::binary);
      if (!in) return false;
      bytes.assign(std::istreambuf_iterator<char>(in), {});
      return true;
    };
    eng->resources.SetContentFiles(layer);
  }
  std::string shipped, archived;
  std::map<std::string, int> reads;
};

TEST_F(BootFromArchive, TheWorkingCopyIsMadeFromTheBytesTheContentLayerServes) {
  ASSERT_FALSE(fs::exists(shipped));
  game::InstallGame(*eng, config);
  EXPECT_GE(reads[shipped], 1);
  ASSERT_TRUE(fs::exists(game::WorkingDatabasePath(config)));
  // Equal sizes show that the bytes arrived whole.
  EXPECT_EQ(fs::file_size(game::WorkingDatabasePath(config)), fs::file_size(archived));
  EXPECT_GT(boot().DBGetLevelCount(0), 0);
  for (int frame = 0; frame < 400 && eng->scenes.ActiveBuildIndex() != game::kSceneMenu; ++frame) eng->Step();
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
}

TEST_F(BootFromArchive, ALayerThatCannotReadTheDatabaseStopsTheBootWithTheReason) {
  fs::copy_file(archived, shipped);  // on the disk too: the layer alone decides
  engine::ContentFiles failing;
  failing.read = [](const std::string&, std::string&) { return false; };
  eng->resources.SetContentFiles(failing);
  game::InstallGame(*eng, config);
  EXPECT_FALSE(fs::exists(game::WorkingDatabasePath(config)));
  // Compared with whole error lines, so the wording and the path must match exactly.
  const std::string said = "The game data " + shipped + " cannot be read.";
  EXPECT_NE(std::find(errors.begin(), errors.end(), said), errors.end()) << said;
}

}  // namespace
}  // namespace game_test
