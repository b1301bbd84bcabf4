// A wrong try is felt: the anvil shakes and comes to rest where it stood, the wrong sound
// plays once, and the move it cost shows by the mana bar.
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class WrongTry : public GameTest {
 protected:
  // The anvil's sideways swing over the next `frames` frames, and where it ends.
  struct Swing {
    float most = 0, least = 0, end = 0;
  };
  Swing Watch(int frames) {
    Swing s;
    engine::GameObject* anvil = gm().anvil->gameObject();
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      float x = anvil->transform().localPosition.x;
      s.most = std::max(s.most, x);
      s.least = std::min(s.least, x);
    }
    s.end = anvil->transform().localPosition.x;
    return s;
  }
  int Played(const std::string& clip) { return Count(eng->audio.PlayedSounds(), clip); }
  engine::GameObject* Cost() { return eng->FindActive("textManaCost"); }
};

TEST_F(WrongTry, ShakesTheAnvilPlaysWrongOnceAndShowsTheCost) {
  struct Case {
    const char* what;
    int level;
    std::vector<std::string> made;  // crafted first
    std::string a, b;
  };
  for (const Case& c : {Case{"a pair of no recipe", 1, {}, "earth", "earth"},
                        Case{"a recipe already made", 10, {"water", "fire"}, "water", "fire"}}) {
    TearDown();
    SetUp();
    OpenLevel(0, c.level);
    Seconds(1.5f);
    for (size_t i = 0; i < c.made.size(); ++i) DropOnAnvil(c.made[i]);
    if (!c.made.empty()) Seconds(2.5f);  // made, back on its slot, the popup gone
    const float rest = gm().anvil->gameObject()->transform().localPosition.x;
    const int movesBefore = gm().moves;

    DropOnAnvil(c.a);
    engine::GameObject* second = c.a == c.b ? Second(c.b) : Front(c.b);
    DropOnAnvil(second);
    EXPECT_EQ(gm().moves, movesBefore + 1) << c.what;
    EXPECT_EQ(Played("sounds/wrong"), 1) << c.what;
    ASSERT_NE(Cost(), nullptr) << c.what;
    EXPECT_EQ(Cost()->GetComponent<engine::Text>()->text, "\u2212" "1");
    Swing s = Watch(40);
    EXPECT_GT(s.most, rest + 8) << c.what;
    EXPECT_LT(s.least, rest - 8) << c.what;
    EXPECT_NEAR(s.end, rest, 1e-3) << c.what << ": the pulse's reset does not leave it off centre";
    EXPECT_EQ(Played("sounds/wrong"), 1) << c.what << ": once";
    Seconds(1);
    EXPECT_EQ(Cost(), nullptr) << c.what << ": the cost is brief";
  }
}

TEST_F(WrongTry, AMatchOrATripleStartIsNotOne) {
  OpenLevel(0, 1);
  Seconds(1.5f);
  DropOnAnvil("fire");
  DropOnAnvil("earth");  // two of the triple fire, earth, water
  Swing banner = Watch(30);
  DropOnAnvil("water");  // completes it
  Swing match = Watch(30);
  EXPECT_EQ(Played("sounds/wrong"), 0);
  for (const Swing& s : {banner, match}) {
    EXPECT_NEAR(s.most, 0, 1e-3);
    EXPECT_NEAR(s.least, 0, 1e-3);
  }
  EXPECT_EQ(Cost(), nullptr);
}

}  // namespace
}  // namespace game_test
