// Calm motion in the settings panel: the tick shows the option, a tap stores it and every
// scene follows at once; until the player chooses, the system's wish decides.
#include "game/boot/MotionOption.h"
#include "game/database/PlayerOptions.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

class SettingsMotion : public CollectionTest {
 protected:
  std::string Tick() { return eng->FindActive("btnReduceMotion")->GetComponent<engine::Image>()->sprite; }
  int Stored() { return game::ReadPlayerOption(boot().dbManager, game::kOptionReduceMotion, -1); }
};

TEST_F(SettingsMotion, TheTickStoresCalmMotionAndAppliesItAtOnce) {
  OpenScene(kSettingsScene);
  EXPECT_FALSE(eng->motion.reduced) << "off by default";
  EXPECT_EQ(Tick(), "game/checkbox");
  EXPECT_EQ(Stored(), -1) << "nothing is stored before the player chooses";

  Tap("btnReduceMotion");
  EXPECT_TRUE(eng->motion.reduced);
  EXPECT_EQ(Tick(), "game/checked");
  EXPECT_EQ(Stored(), 1);
  Tap("btnReduceMotion");
  EXPECT_FALSE(eng->motion.reduced);
  EXPECT_EQ(Tick(), "game/checkbox");
  EXPECT_EQ(Stored(), 0);
}

TEST_F(SettingsMotion, TheSystemsWishCountsOnlyUntilThePlayerChooses) {
  eng->application.systemReducedMotion = true;
  OpenScene(kSettingsScene);
  EXPECT_TRUE(eng->motion.reduced) << "the system asks for reduced motion";
  EXPECT_EQ(Tick(), "game/checked");
  Tap("btnReduceMotion");
  EXPECT_FALSE(eng->motion.reduced);
  EXPECT_FALSE(game::StoredReduceMotion(*eng, boot().dbManager)) << "the player's no outweighs the system";
}

}  // namespace
}  // namespace collection_test
