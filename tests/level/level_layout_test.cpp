// What the level shows must not hide what the player needs: the recipe popup and the
// triple banner keep clear of the top bar and of every slot in every layout, and a close
// button keeps clear of the text it sits by.
#include "app/ScreenGeometry.h"
#include "game/level/SlotLayout.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

using engine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
         std::to_string(r.h) + "]";
}

class Layout : public GameTest {
 protected:
  Rect ScreenRect(const std::string& name) {
    engine::GameObject* o = eng->FindActive(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? app::ScreenRectOf(*o) : Rect{};
  }
  // A canvas-space box (centre, size; y up) in screen pixels.
  Rect CanvasBox(engine::Vec2 centre, engine::Vec2 size) {
    float unit = eng->screenHeight() / 1280.f;
    float x = eng->screenWidth() / 2.f + (centre.x - size.x / 2) * unit;
    float y = eng->screenHeight() / 2.f - (centre.y + size.y / 2) * unit;
    return {x, y, size.x * unit, size.y * unit};
  }
  // Everything of the top bar the player reads: balance, level, counter, mana.
  std::vector<Rect> TopBar() {
    std::vector<Rect> out;
    for (const char* name : {"coinsPill", "levelBadge", "counterPill", "manaFrame", "manaIcon"})
      out.push_back(ScreenRect(name));
    return out;
  }
  // Each slot's plate and the item name under it, for `count` items.
  std::vector<Rect> Slots(int count) {
    game::SlotPositions p = count > 10 ? game::TableLayout(count) : game::RingLayout(count);
    engine::GameObject* plate = eng->FindAnywhere("plate0");
    engine::GameObject* label = gm().iconPrefab->FindDeep("label");
    engine::Vec2 plateSize = plate->transform().Size(), labelSize = label->transform().Size();
    engine::Vec3 labelAt = label->transform().localPosition;
    std::vector<Rect> out;
    for (size_t i = 0; i < p.x.size(); ++i) {
      engine::Vec2 slot{p.x[i], p.y[i] + game::GameManager::kAnvilY};
      out.push_back(CanvasBox({slot.x, slot.y - 2}, plateSize));
      out.push_back(CanvasBox({slot.x + labelAt.x, slot.y + labelAt.y}, labelSize));
    }
    return out;
  }
  void ExpectClear(const Rect& shown, const std::string& what) {
    for (const Rect& r : TopBar())
      EXPECT_FALSE(Overlap(shown, r)) << what << " hides the top bar " << Describe(r);
    for (int count = 1; count <= 16; ++count)
      for (const Rect& r : Slots(count))
        EXPECT_FALSE(Overlap(shown, r))
            << what << " hides a slot of the " << count << "-item layout " << Describe(r);
  }
};

TEST_F(Layout, TheRecipePopupAtRestHidesNeitherTheTopBarNorASlot) {
  OpenLevel(0, 1);  // water, fire -> steam; fire, earth, water -> lava
  Seconds(1.5f);
  DropOnAnvil("water");
  DropOnAnvil("fire");
  Seconds(2);  // 0.6 s to appear, 1 s to come to rest
  ExpectClear(ScreenRect("result2Canvas"), "the two-item popup");
  Seconds(4);
  DropOnAnvil("fire");
  DropOnAnvil("earth");
  DropOnAnvil("water");
  Seconds(2);
  ExpectClear(ScreenRect("result3Canvas"), "the three-item popup");
}

TEST_F(Layout, TheTripleBannerHidesNeitherTheTopBarNorASlotWhileItShows) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("fire");
  DropOnAnvil("earth");  // two of fire, earth, water
  for (float t : {0.5f, 1.5f, 2.5f}) {
    Seconds(t == 0.5f ? 0.5f : 1);
    ExpectClear(ScreenRect("tripleHint"), "the banner at " + std::to_string(t) + " s");
  }
}

TEST_F(Layout, TheRatingPanelsCloseButtonLeavesItsQuestionWhole) {
  OpenLevel(0, 6);
  Seconds(0.3f);
  Rect title = ScreenRect("canvasRate/rateChoices/title"), close = ScreenRect("btnRateClose");
  EXPECT_FALSE(Overlap(title, close)) << Describe(title) << " under " << Describe(close);
}

}  // namespace
}  // namespace game_test
