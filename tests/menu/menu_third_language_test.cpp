// A language is a column of the string tables: with a German one added to the shipped
// texts the settings offer three languages, German is stored and selected, its texts show,
// and item names fall back to the database's English names.
#include <fstream>
#include <sstream>

#include "game/level/GameManager.h"
#include "game/level/Icon.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

class ThirdLanguage : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // German: its own name, two texts of its own, the English text everywhere else.
    const fs::path table = root / "content" / game::kStringTablePath;
    std::ifstream in(table, std::ios::binary);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
      const std::string key = line.substr(0, line.find('\t'));
      const size_t en = line.find('\t') + 1;
      const std::string english = line.substr(en, line.find('\t', en) - en);
      out << line << '\t'
          << (key == "key"             ? "de"
              : key == "language"      ? "Deutsch"
              : key == "world0"        ? "Küche"
              : key == "tutorialHello" ? "Hallo!"
                                       : english)
          << '\n';
    }
    in.close();
    std::ofstream(table, std::ios::binary | std::ios::trunc) << out.str();
  }
  std::string TextOf(const std::string& path) { return eng->FindActive(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(ThirdLanguage, GetsItsOwnButtonItsTextsAndEnglishItemNames) {
  OpenMenu();
  Tap("btnSettings");
  EXPECT_EQ(TextOf("langEN") + " " + TextOf("langPL") + " " + TextOf("langDE"), "English Polski Deutsch");
  EXPECT_TRUE(Shown("selectedEN"));
  EXPECT_FALSE(Shown("selectedDE"));

  Tap("btnLangDE");
  EXPECT_EQ(boot().DBGetLanguage(), "de");
  EXPECT_EQ(eng->localization.SelectedIndex(), 2);
  EXPECT_TRUE(Shown("selectedDE"));
  EXPECT_FALSE(Shown("selectedEN"));
  EXPECT_FALSE(Shown("selectedPL"));
  EXPECT_EQ(TextOf("world0/name"), "Küche");

  Tap("btnSettingsClose");
  Seconds(0.3f);
  Tap("world1");
  TapOnMap("1");
  for (int i = 0; i < 120 && !game::GameManager::Instance(); ++i) Frames(1);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  Frames(1);
  EXPECT_EQ(gm().textTutorial->text, "Hallo!");
  EXPECT_EQ(Front("water")->GetComponent<game::Icon>()->label->text, "Water")
      << "the database names items in English and Polish only";
}

}  // namespace
}  // namespace game_test
