// The locked sandbox card says what opens it when tapped, and opens nothing.
#include "engine/ui/FadingPanel.h"
#include "game/menu/MenuButtons.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

class SandboxLock : public MenuTest {
 protected:
  bool NoteShown() { return eng->FindActive("sandboxLocked") != nullptr; }
};

TEST_F(SandboxLock, ALockedCardSaysWhatOpensItForAMoment) {
  OpenMenu([](game::BootScene& b) { DoneUpTo(b, 0, 9); });  // one short of the ten
  EXPECT_FALSE(NoteShown());
  Tap("btnSandbox");
  Seconds(0.2f);
  ASSERT_TRUE(NoteShown());
  EXPECT_EQ(eng->FindActive("sandboxLockedText")->GetComponent<engine::Text>()->text,
            "Finish 10 levels in one world");
  EXPECT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  Seconds(game::ButtonMenuSandbox::kLockedNoteTime);
  EXPECT_FALSE(NoteShown());
}

TEST_F(SandboxLock, AnOpenCardShowsNoNote) {
  OpenMenu([](game::BootScene& b) { DoneUpTo(b, 0, 10); });
  Tap("btnSandbox");
  Seconds(0.2f);
  EXPECT_FALSE(NoteShown());
}

}  // namespace
}  // namespace game_test
