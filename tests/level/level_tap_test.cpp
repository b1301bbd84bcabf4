// Tap-tap in a level: a tap selects an icon, a tap on the anvil drops it there, and what
// lands is tested exactly as a drag's drop. And calm motion, which must leave every moment
// the game's logic and its stored values depend on where it was.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/database/PlayerOptions.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

// One write the game sent to its database, and the frame it was sent in (counted from the
// level's first frame).
struct Write {
  long long frame;
  std::string sql;
  bool operator==(const Write&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Write& w) { return out << w.frame << ": " << w.sql; }

enum class Style { Drag, Tap };

// What a play showed, frame by frame.
struct Seen {
  std::vector<Write> writes;
  float widestAnvil = 1;
  std::optional<float> popupFirstY;  // where the recipe popup stood when it first showed
  bool coinsRose = false;            // the coins' rise over the counter played
};

class TapTap : public GameTest {
 protected:
  // Opens a level on a fresh data folder, recording every write from its first frame on.
  void OpenRecorded(int world, int level, bool reduceMotion = false) {
    static int run = 0;
    recording = false;
    Restart();
    config.dataDir = (root / ("data" + std::to_string(++run))).string();
    writes.clear();
    OpenLevel(world, level, [&](game::BootScene& b) {
      ASSERT_TRUE(game::EnsurePlayerOptionsTable(b.dbManager));
      if (reduceMotion) {
        ASSERT_TRUE(game::WritePlayerOption(b.dbManager, game::kOptionReduceMotion, 1));
      }
      b.dbManager.SetStatementSink([this](std::string_view sql) {
        bool read = sql.size() >= 6 && (sql.substr(0, 6) == "SELECT" || sql.substr(0, 6) == "select");
        if (recording && !read) writes.push_back({eng->time.frameCount - levelStart, std::string(sql)});
      });
    });
    levelStart = eng->time.frameCount;
    recording = true;
  }

  void TapAt(engine::Vec2 screen) {
    eng->input.PointerDown(screen);
    eng->Step();
    eng->input.PointerUp(screen);
    eng->Step();
  }
  void TapIcon(const std::string& label) { TapAt(ScreenOf(Front(label))); }

  // Puts `label` on the anvil the way `style` plays. A drag waits first, so that it lands in
  // the frame a tapped icon arrives: the two plays keep one timeline.
  void PutOnAnvil(Style style, const std::string& label) {
    if (style == Style::Drag) {
      Frames(kTapLands - 3);
      DropOnAnvil(label);
    } else {
      TapIcon(label);
      TapAt(AnvilScreen());
      Frames(kTapLands - 4);
    }
    Seconds(2);  // a match (its result flies off the anvil at 1.6 s), a return or a banner is over
  }

  // Level 1 of world 0 from start to finish: a match, a triple's pair (banner; the icons
  // stay), its third item, then a last pair.
  static constexpr const char* kLevelOne[] = {"water", "fire", "fire", "earth", "water", "water", "earth"};
  // Level 10: six pairs, with steam made twice in between (a wrong try).
  static constexpr const char* kLevelTen[] = {"water", "fire",  "water", "fire", "water", "earth", "fire",
                                              "earth", "water", "air",   "steam", "air",  "mud",   "water"};
  template <size_t N>
  void Play(Style style, const char* const (&labels)[N]) {
    for (const char* label : labels) PutOnAnvil(style, label);
    Seconds(6);  // the finish, its reward and the count-up
  }

  // Frames from the first of the two taps to the tapped icon's arrival on the anvil: two taps
  // of two frames each, then the 0.25 s glide (whose tween first moves in the frame after).
  static constexpr int kTapLands = 18;
  std::vector<Write> writes;
  long long levelStart = 0;
  bool recording = false;
};

TEST_F(TapTap, ALevelFinishedByTapsStoresWhatTheSameDragsStore) {
  auto play = [&](int level, Style style) {
    OpenRecorded(0, level);
    if (level == 1)
      Play(style, kLevelOne);
    else
      Play(style, kLevelTen);
    EXPECT_EQ(gm().phase(), game::LevelPhase::Finished);
    EXPECT_EQ(gm().SelectedIcon(), nullptr);
    return std::tuple{gm().moves, gm().stars, StoredCoins(), writes};
  };
  for (auto [level, moves] : {std::pair{1, 0}, std::pair{10, 1}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto dragged = play(level, Style::Drag);
    auto tapped = play(level, Style::Tap);
    EXPECT_EQ(std::get<0>(dragged), moves) << "the wrong tries the play holds";
    EXPECT_EQ(std::get<0>(tapped), std::get<0>(dragged));
    EXPECT_EQ(std::get<1>(tapped), std::get<1>(dragged));
    EXPECT_EQ(std::get<2>(tapped), std::get<2>(dragged));
    EXPECT_EQ(std::get<3>(tapped), std::get<3>(dragged)) << "the same results and mana, stored in the same frames";
  }
}

TEST_F(TapTap, ASelectionFollowsTheTapsAndADragTakesOver) {
  OpenLevel(0, 1);
  game::GameManager& g = gm();
  engine::GameObject* water = Front("water");
  engine::GameObject* fire = Front("fire");
  auto ringed = [](engine::GameObject* icon) { return icon->FindDeep("selectedRing") != nullptr; };

  TapIcon("water");
  EXPECT_EQ(g.SelectedIcon(), water);
  EXPECT_TRUE(ringed(water));
  EXPECT_TRUE(AtSlot(water)) << "a tap picks nothing up";
  Seconds(0.3f);
  EXPECT_NEAR(water->transform().localScale.x, game::TapSelection::kLift, 1e-3) << "a gentle lift";

  TapIcon("fire");
  EXPECT_EQ(g.SelectedIcon(), fire) << "another icon takes the selection";
  Frames(1);  // the old ring goes at the end of the frame
  EXPECT_FALSE(ringed(water));
  EXPECT_TRUE(ringed(fire));
  TapIcon("fire");
  EXPECT_EQ(g.SelectedIcon(), nullptr) << "the selected icon tapped again";

  TapIcon("water");
  TapAt({40, 1200});  // empty floor
  EXPECT_EQ(g.SelectedIcon(), nullptr) << "a tap on empty space";
  Seconds(0.3f);
  EXPECT_NEAR(water->transform().localScale.x, 1, 1e-3);

  TapIcon("water");
  DropOnAnvil("fire");
  EXPECT_EQ(g.SelectedIcon(), nullptr) << "a drag takes over from the selection";
  DropOnAnvil("water");
  EXPECT_EQ(g.currentResult, "steam") << "the drags matched as ever";
  EXPECT_EQ(g.moves, 0);
}

// However the level ends, no icon is left waiting, ringed, under the finish.
TEST_F(TapTap, AFinishedLevelLetsTheSelectionGo) {
  struct Case {
    const char* how;
    std::function<engine::GameObject*()> play;  // returns the icon waiting as the level ends
  };
  const Case cases[] = {
      {"skipped",
       [this] {
         engine::GameObject* waiting = gm().SelectedIcon();
         Tap("buttonSkip");
         return waiting;
       }},
      // Pen glides onto the paper lying there while the paper's second copy waits.
      {"finished by its last craft",
       [this] {
         DropOnAnvil("paper");
         TapIcon("pen");
         TapAt(AnvilScreen());
         TapAt(ScreenOf(Second("paper")));
         return gm().SelectedIcon();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Restart();
    config.dataDir = (root / ("data_" + std::string(c.how))).string();
    OpenLevel(0, 3, [](game::BootScene& b) { b.DBSetCopyCoins(200); });
    TapIcon("paper");
    engine::GameObject* waiting = c.play();
    ASSERT_NE(waiting, nullptr);
    Seconds(4);
    ASSERT_NE(eng->FindActive("nextLevel"), nullptr) << "the level is over";
    EXPECT_EQ(gm().SelectedIcon(), nullptr);
    EXPECT_EQ(eng->FindActive("selectedRing"), nullptr) << "a ring left under the finish";
    EXPECT_NEAR(waiting->transform().localScale.x, 1, 1e-3) << "settled from its lift";
  }
}

TEST_F(TapTap, AnIconTappedOntoTheAnvilLandsAndWaitsThere) {
  OpenLevel(0, 1);
  TapIcon("water");
  // A tap off-centre on the anvil's picture still counts as the anvil.
  engine::Vec2 anvil = AnvilScreen();
  TapAt({anvil.x + 110, anvil.y - 40});
  Seconds(0.5f);
  engine::Vec2 rest = Front("water")->transform().Position().xy() - gm().AnvilCentre();
  EXPECT_LT(rest.Length(), 0.85f) << "it lies on the anvil";
  EXPECT_NEAR(Front("water")->transform().localScale.x, 1, 1e-3) << "and has settled from its lift";
  EXPECT_EQ(gm().moves, 0);
  EXPECT_EQ(gm().iconsToEnd, 3) << "one icon alone stays, as a dropped one does";
}

TEST_F(TapTap, TheTutorialGoesOnByTapsWithTheItemTheHandShows) {
  OpenLevel(1, 2);  // page and page make a notebook
  game::GameManager& g = gm();
  Seconds(1.2f);
  Tap("btnTutorialNext");
  TapIcon("pen");
  EXPECT_EQ(g.SelectedIcon(), nullptr) << "only the item the hand shows can be chosen";
  TapIcon("page");
  ASSERT_EQ(g.SelectedIcon(), Front("page"));
  TapAt(AnvilScreen());
  Seconds(1);
  EXPECT_EQ(g.tutorialStage, 1) << "the first page is on the anvil";
  TapAt(ScreenOf(Second("page")));
  ASSERT_EQ(g.SelectedIcon(), Second("page"));
  TapAt(AnvilScreen());  // over the first page, lying there
  Seconds(0.5f);
  EXPECT_EQ(g.currentResult, "notebook");
  EXPECT_EQ(g.moves, 0);
}

TEST_F(TapTap, CalmMotionKeepsEveryStoredMomentAndSkipsThePulse) {
  auto play = [&](bool reduced) {
    OpenRecorded(0, 10, reduced);
    EXPECT_EQ(eng->motion.reduced, reduced) << "the stored option is applied at start";
    engine::GameObject* anvil = gm().anvil->gameObject();
    engine::GameObject* popup = gm().result2Canvas->gameObject();
    engine::GameObject* coins = gm().coinCounter->animationCoin.get();
    Seen seen;
    auto watch = [&](int frames) {
      for (int f = 0; f < frames; ++f) {
        Frames(1);
        seen.widestAnvil = std::max(seen.widestAnvil, anvil->transform().localScale.x);
        if (popup->activeSelf() && !seen.popupFirstY) seen.popupFirstY = popup->transform().localPosition.y;
        seen.coinsRose = seen.coinsRose || (coins && coins->activeSelf());
      }
    };
    // Every move as a drag, then the finish and its reward.
    for (const char* label : kLevelTen) {
      DropOnAnvil(label);
      watch(120);
    }
    watch(360);
    EXPECT_EQ(gm().phase(), game::LevelPhase::Finished);
    seen.writes = writes;
    return seen;
  };
  Seen lively = play(false), calm = play(true);
  ASSERT_FALSE(lively.writes.empty());
  EXPECT_EQ(calm.writes, lively.writes) << "the same writes in the same frames";
  EXPECT_GT(lively.widestAnvil, 1.1f) << "the anvil pulses";
  EXPECT_FLOAT_EQ(calm.widestAnvil, 1) << "not with calm motion";
  EXPECT_LT(lively.popupFirstY.value_or(0), game::GameManager::kPopupShownY - 100) << "the popup slides up";
  EXPECT_EQ(calm.popupFirstY, game::GameManager::kPopupShownY) << "or fades in where it stops";
  EXPECT_TRUE(lively.coinsRose);
  EXPECT_FALSE(calm.coinsRose) << "no coins fly";
}

}  // namespace
}  // namespace game_test
