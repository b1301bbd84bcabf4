// Calm motion in the settings panel: the switch shows the option (dimmed while off), a tap stores it and every
// scene follows at once; until the player chooses, the system's wish decides.
#include "game/boot/MotionOption.h"
#include "game/database/PlayerOptions.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

class SettingsMotion : public CollectionTest {
 protected:
  bool Lit() { return eng->FindActive("btnReduceMotion")->GetComponent<engine::Image>()->color.a == 1.f; }
  int Stored() { return game::ReadPlayerOption(boot().dbManager, game::kOptionReduceMotion, -1); }
};

TEST_F(SettingsMotion, TheSwitchStoresCalmMotionAndAppliesItAtOnce) {
  OpenScene(kSettingsScene);
  EXPECT_FALSE(eng->motion.reduced) << "off by default";
  EXPECT_FALSE(Lit());
  EXPECT_EQ(Stored(), -1) << "nothing is stored before the player chooses";

  Tap("btnReduceMotion");
  EXPECT_TRUE(eng->motion.reduced);
  EXPECT_TRUE(Lit());
  EXPECT_EQ(Stored(), 1);
  Tap("btnReduceMotion");
  EXPECT_FALSE(eng->motion.reduced);
  EXPECT_FALSE(Lit());
  EXPECT_EQ(Stored(), 0);
}

TEST_F(SettingsMotion, TheSystemsWishCountsOnlyUntilThePlayerChooses) {
  eng->application.systemReducedMotion = true;
  OpenScene(kSettingsScene);
  EXPECT_TRUE(eng->motion.reduced) << "the system asks for reduced motion";
  EXPECT_TRUE(Lit());
  Tap("btnReduceMotion");
  EXPECT_FALSE(eng->motion.reduced);
  EXPECT_FALSE(game::StoredReduceMotion(*eng, boot().dbManager)) << "the player's no outweighs the system";
}

}  // namespace
}  // namespace collection_test
