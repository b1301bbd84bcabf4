// Names under the slots stay readable: the longest names of the shipped content, in both
// languages, wrap onto two lines rather than shrink, and the slot layouts of the shipped
// levels leave room for them wherever the level happens to put them.
#include <sqlite3.h>

#include <map>

#include "game/boot/TextSize.h"
#include "game/kit/SceneKit.h"
#include "game/level/SlotLayout.h"
#include "tests/support/GameFixture.h"
#include "tests/support/NameFit.h"

namespace game_test {
namespace {

using engine::Rect;

// Every shipped level's item names in one language, by level table and level.
std::map<std::string, std::vector<std::string>> LevelNames(const std::string& column) {
  std::map<std::string, std::vector<std::string>> levels;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(TA_BUILD_DIR "/content/db/game.db", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    for (const char* table : {"StartIconsEasy", "StartIconsSimply", "StartIcons"}) {
      std::string sql = "SELECT Level, " + column + " FROM " + table;
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
      while (sqlite3_step(st) == SQLITE_ROW)
        levels[std::string(table) + " level " + std::to_string(sqlite3_column_int(st, 0))].push_back(
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      sqlite3_finalize(st);
    }
  sqlite3_close(db);
  return levels;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LabelFit : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fitter = std::make_unique<NameFitter>(*eng);
    ASSERT_TRUE(fitter->ok());
    OpenLevel(0, 1);
    label = gm().iconPrefab->FindDeep("label")->GetComponent<engine::Text>();
  }
  void TearDown() override {
    fitter.reset();  // its painter reads the engine's pictures
    GameTest::TearDown();
  }
  std::unique_ptr<NameFitter> fitter;
  engine::Text* label = nullptr;
};

// With larger text too: the names grow where there is room and still keep to their box.
TEST_F(LabelFit, EveryShippedNameFitsTheSlotLabelAtTheReadableSize) {
  for (float scale : {1.f, game::kLargerTextScale}) {
    eng->textScale = scale;
    fitter->ExpectEveryNameFits(*label, game::kit::kReadableTextSize,
                                "slot label at " + std::to_string(scale));
  }
}

// Slots are dealt at random, so the level's widest and tallest names may stand anywhere: at
// that size no name touches another or reaches into another slot's picture, on the reference
// screen and on screens too short for its ring (a 3:2 phone, a 4:3 tablet), where the names
// keep their size and the slots spread over the room instead.
TEST_F(LabelFit, TheLevelsLongestNamesTouchNoOtherNameNorPicture) {
  struct Shape {
    int w, h;
    engine::Insets safe;
  };
  for (float textScale : {1.f, game::kLargerTextScale})
    for (Shape shape : {Shape{720, 1280, {}}, Shape{1080, 1620, {}}, Shape{1536, 2048, {.top = 48}}}) {
      eng->textScale = textScale;
      eng->SetScreenSize(shape.w, shape.h);
      eng->SetSafeInsets(shape.safe);
      eng->Step();
      const std::string screen =
          std::to_string(shape.w) + "x" + std::to_string(shape.h) + (textScale > 1 ? " larger" : "");
      // The name as this screen draws it under a slot, in canvas units about the anvil.
      const float s = gm().fieldScale;
      const engine::Transform& shownLabel = gm().icons[0]->FindDeep("label")->transform();
      const float k = shownLabel.localScale.x * s;
      const engine::Vec2 box = label->transform().Size() * k;
      const float boxBottom = (shownLabel.localPosition.y * s) - box.y / 2;
      const engine::Rect safe = eng->SafeCanvasRect();
      const float screenHalf = std::min(-safe.x, safe.x + safe.w);
      const float pictureRadius = game::GameManager::kMarkerSize / 2 * s;
      EXPECT_GE(label->fontSize * k, game::kit::kReadableTextSize) << screen;
      for (const char* column : {"Label_en", "Label_pl"})
        for (const auto& [level, names] : LevelNames(column)) {
          engine::Vec2 widest{0, 0};
          for (const std::string& name : names) {
            engine::Vec2 e = fitter->Fit(*label, name).extent * k;
            widest = {std::max(widest.x, e.x), std::max(widest.y, e.y)};
          }
          game::SlotPositions p = gm().LayoutOf(static_cast<int>(names.size()));
          ASSERT_EQ(p.x.size(), names.size()) << level;
          for (size_t i = 0; i < p.x.size(); ++i) {
            p.x[i] *= s;
            p.y[i] *= s;
          }
          const std::string where = screen + " " + level + " " + column;
          std::vector<Rect> shown;  // the label's ink, standing on the bottom of its box
          for (size_t i = 0; i < p.x.size(); ++i)
            shown.push_back({p.x[i] + game::NameShift(p.x[i], box.x, screenHalf) - widest.x / 2,
                             p.y[i] + boxBottom, widest.x, widest.y});
          for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i].x, -screenHalf) << where << ": a name leaves the screen";
            EXPECT_LE(shown[i].x + shown[i].w, screenHalf) << where << ": a name leaves the screen";
            for (size_t j = 0; j < shown.size(); ++j) {
              if (j == i) continue;
              if (j > i) {
                EXPECT_FALSE(Overlap(shown[i], shown[j]))
                    << where << ": names of slots " << i << " and " << j << " touch";
              }
              float nx = std::clamp(p.x[j], shown[i].x, shown[i].x + shown[i].w);
              float ny = std::clamp(p.y[j], shown[i].y, shown[i].y + shown[i].h);
              EXPECT_GE(std::hypot(nx - p.x[j], ny - p.y[j]), pictureRadius)
                  << where << ": the name of slot " << i << " reaches into slot " << j;
            }
          }
        }
    }
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The copy left in a slot is the one the player reaches for next: its name stays readable
// while the other copy lies on the anvil.
class SlotNames : public GameTest {};

TEST_F(SlotNames, TheSlotsSecondCopyKeepsItsNameWhileTheFirstLiesOnTheAnvil) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("water");
  Seconds(0.5f);
  engine::GameObject* label = Second("water")->FindDeep("label");
  EXPECT_FALSE(label->GetComponent<engine::Text>()->text.empty());
  EXPECT_GT(engine::DrawnOpacity(label), 0.9f);
}

}  // namespace
}  // namespace game_test
