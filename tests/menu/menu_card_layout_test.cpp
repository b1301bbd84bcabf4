// The world cards on screens of every shape and for any number of worlds: the cards stay
// whole between the title and the bottom row, inside the safe screen, none over another, big
// enough to tap, with every text on them drawn at the readable size; the workshop's lock and
// its note go with its card.
#include <algorithm>

#include "app/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "game/kit/CardGrid.h"
#include "game/kit/SceneKit.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

using engine::Rect;

struct Shape {
  int w, h;
  engine::Insets insets;
  int columns;  // the cards' columns with the three shipped worlds and the workshop
};
// Phones keep the reference column; the tablet, with or without a camera edge, and a
// landscape window go in rows.
const Shape kShapes[] = {
    {720, 1280, {}, 1},
    {720, 1600, {}, 1},
    {1080, 2400, {96, 0, 48, 0}, 1},
    {1440, 3360, {140, 24, 64, 24}, 1},
    {1536, 2048, {}, 2},
    {1536, 2048, {48, 0, 0, 0}, 2},
    {2048, 1536, {}, 2},
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w - 1 && b.x < a.x + a.w - 1 && a.y < b.y + b.h - 1 && b.y < a.y + a.h - 1;
}
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
         inner.y + inner.h <= outer.y + outer.h + 1;
}

class CardLayout : public MenuTest {
 protected:
  engine::GameObject* Deep(const std::string& name) { return eng->FindActive("Canvas")->FindDeep(name); }
  Rect On(const std::string& name) {
    engine::GameObject* o = Deep(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? app::ScreenRectOf(*o) : Rect{};
  }
  // The smallest size, in canvas units, a text of `card` can be drawn at after shrinking.
  float SmallestText(engine::GameObject* card, std::string& which) {
    float smallest = 1e9f;
    for (engine::Text* text : card->GetComponentsInChildren<engine::Text>(true)) {
      const float units =
          app::ScreenRectOf(*text->gameObject()).h / text->transform().Size().y / eng->PixelsPerCanvasUnit();
      const float size = std::min(text->fontSize, text->minFontSize) * units;
      if (size < smallest) {
        smallest = size;
        which = text->gameObject()->name;
      }
    }
    return smallest;
  }

  void CheckEveryShape(int cards, bool columnsAsListed) {
    for (const Shape& s : kShapes) {
      eng->SetScreenSize(s.w, s.h);
      eng->SetSafeInsets(s.insets);
      Frames(1);
      const std::string what = std::to_string(s.w) + "x" + std::to_string(s.h) + " top " +
                               std::to_string(static_cast<int>(s.insets.top));
      const float unit = eng->PixelsPerCanvasUnit();
      const Rect safe{s.insets.left, s.insets.top, s.w - s.insets.left - s.insets.right,
                      s.h - s.insets.top - s.insets.bottom};
      // The room: below the title, above the round buttons of the bottom row.
      const Rect title = On("title"), safes = On("btnSafe");
      const Rect room{safe.x, title.y + title.h, safe.w, safes.y - title.y - title.h};
      std::vector<engine::GameObject*> list;
      for (int w = 0; w + 1 < cards; ++w) list.push_back(Deep("world" + std::to_string(w)));
      list.push_back(Deep("btnSandbox"));
      for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_NE(list[i], nullptr) << what;
        const Rect r = app::ScreenRectOf(*list[i]);
        EXPECT_TRUE(Inside(r, room)) << what << ": " << list[i]->name << " leaves the room between the bars";
        EXPECT_GE(r.h, 88 * unit) << what << ": " << list[i]->name << " too small to tap";
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(Overlap(r, app::ScreenRectOf(*list[j])))
              << what << ": " << list[i]->name << " over " << list[j]->name;
        std::string text;
        EXPECT_GE(SmallestText(list[i], text), game::kit::kReadableTextSize - 0.5f)
            << what << ": " << list[i]->name << "/" << text;
      }
      // The lock on the workshop card's upper right, the note across it, both on the screen.
      const Rect sandbox = On("btnSandbox"), lock = On("unlockSandbox"), note = On("sandboxLockedPill");
      EXPECT_TRUE(Inside(lock, safe)) << what;
      EXPECT_GT(lock.x + lock.w / 2, sandbox.x + sandbox.w * 0.75f) << what;
      EXPECT_LT(lock.y + lock.h / 2, sandbox.y + sandbox.h / 2) << what;
      EXPECT_TRUE(Inside(note, safe)) << what;
      EXPECT_NEAR(note.y + note.h / 2, sandbox.y + sandbox.h / 2, 1) << what;
      if (columnsAsListed) {
        const game::kit::CardGrid* grid = Deep("canvasMenu")->GetComponentInChildren<game::kit::CardGrid>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->layout().columns, s.columns) << what;
      }
    }
  }
};

TEST_F(CardLayout, ThreeWorldsAndTheWorkshopOnEveryScreen) {
  OpenMenu();
  CheckEveryShape(4, true);
}

class FourWorldCards : public CardLayout {
 protected:
  FourWorldCards() { fixtureDir = TA_SOURCE_DIR "/tests/fixtures/four_worlds"; }
};

TEST_F(FourWorldCards, AFourthWorldFindsRoomToo) {
  OpenMenu();
  CheckEveryShape(5, false);
}

// Beyond the fixtures: from one card to twice the shipped number, on the reference screen
// and the tablet, the laid-out cards keep inside the room and clear of each other.
TEST(CardGrid, AnyNumberOfCardsStaysInsideTheRoomAndApart) {
  const game::kit::CardRoom room{{226, 234}, {600, 240}, {318, 194, 582, 0.76f}};
  for (engine::Rect safe : {engine::Rect{-360, -640, 720, 1280}, engine::Rect{-360, -480, 720, 937.5f}})
    for (int count = 1; count <= 8; ++count) {
      const std::string what =
          std::to_string(count) + " cards on " + std::to_string(static_cast<int>(safe.h));
      const game::kit::CardLayout layout = game::kit::LayCards(safe, room, count);
      ASSERT_EQ(layout.cards.size(), static_cast<size_t>(count)) << what;
      std::vector<Rect> rects;
      for (const game::kit::CardPlace& c : layout.cards) {
        const engine::Vec2 half = room.cardSize * (c.scale / 2);
        rects.push_back({c.centre.x - half.x, c.centre.y - half.y, 2 * half.x, 2 * half.y});
      }
      const Rect inRoom{safe.x, safe.y + room.bars.bottom, safe.w, safe.h - room.bars.top - room.bars.bottom};
      for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i], inRoom)) << what << ": card " << i;
        EXPECT_LE(layout.cards[i].scale, room.column.scale + 1e-4f) << what << ": never above full size";
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(Overlap(rects[i], rects[j])) << what << ": " << i << " on " << j;
      }
    }
}

}  // namespace
}  // namespace game_test
