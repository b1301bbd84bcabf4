// The settings room on screens from the short 4:3 to the tall 21:9 (720 x 960 to 720 x 1680
// canvas units): the room stays inside the screen, and every setting can be scrolled to and
// taken by the pointer.
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

class SettingsRoomTest : public CollectionTest {};

TEST_F(SettingsRoomTest, TheRoomFitsEveryScreenHeightAndEveryRowCanBeReached) {
  OpenScene(kSettingsScene);
  engine::GameObject* canvas = eng->FindAnywhere("Canvas");
  engine::GameObject* room = eng->FindAnywhere("canvasSettingsRoom");
  auto* scroll = eng->FindAnywhere("settingsList")->GetComponent<engine::ScrollView>();
  const float rows = eng->FindAnywhere("settingsRows")->transform().Size().y;
  const char* const reachable[] = {"btnLangEN", "btnLangPL", "sound", "btnEffects", "btnLargerText", "btnSaveProgress",
                                   "btnLoadProgress", "btnPrivacy", "btnRODO", "btnConsent"};
  for (float height : {960.f, 1280.f, 1680.f}) {
    SCOPED_TRACE(height);
    canvas->transform().sizeDelta = {720, height};
    eng->Step();
    const float roomHeight = room->transform().Size().y;
    // The ribbon stands out 50 units over the room's top edge.
    EXPECT_LE(roomHeight / 2 + 50, height / 2);
    if (roomHeight < rows) {
      EXPECT_GT(rows, height - 200) << "a room shorter than its rows only where it must be";
    }
    for (const char* name : reachable) {
      SCOPED_TRACE(name);
      engine::GameObject* control = eng->FindActive(name);
      ASSERT_NE(control, nullptr);
      scroll->ScrollToChild(control);
      eng->Step();
      const engine::Vec2 at = control->transform().Position().xy();
      EXPECT_EQ(engine::RaycastTop(*eng, at), control) << "hidden by the list's edge or something above it";
    }
  }
  // On the short screen a finger drags the list, starting on a button or not.
  canvas->transform().sizeDelta = {720, 960};
  scroll->SetVerticalNormalizedPosition(1);
  eng->Step();
  const float top = eng->FindAnywhere("settingsRows")->transform().localPosition.y;
  const engine::Vec2 from = ScreenOf(eng->FindActive("btnSaveProgress"));
  eng->input.PointerDown(from);
  eng->Step();
  for (int i = 1; i <= 20; ++i) {
    eng->input.PointerMove({from.x, from.y - 15.f * static_cast<float>(i)});
    eng->Step();
  }
  eng->input.PointerUp({from.x, from.y - 300});
  Seconds(1);
  EXPECT_GT(eng->FindAnywhere("settingsRows")->transform().localPosition.y, top + 100);
  EXPECT_FALSE(Shown("progressNotice")) << "a drag is no tap on the save button";

  // Tall enough for every row: nothing scrolls.
  canvas->transform().sizeDelta = {720, 1680};
  eng->Step();
  EXPECT_GE(room->transform().Size().y, rows);
}

}  // namespace
}  // namespace collection_test
