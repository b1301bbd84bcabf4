// The language switch reaches every static text of the scene on screen in the same frame,
// while the tutorial keeps the texts chosen by the stored language at level start.
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

namespace game_test {
namespace {

class Language : public GameTest {
 protected:
  // Only active objects are found, so a hidden panel or an object without a Text yields the marker
  // with its path, and the comparison fails readably instead of crashing.
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = eng->FindActive(path);
    if (!o || !o->GetComponent<engine::Text>()) return "(no text " + path + ")";
    return o->GetComponent<engine::Text>()->text;
  }
  // Localized texts of every live object, hidden ones included; those whose key the shipped
  // table lacks go to `unknown`.
  int CountLocalized(std::vector<std::string>& unknown) {
    // The count lets a caller tell a complete table from a walk that met no texts. `unknown` is
    // appended to and never cleared, so one vector gathers the misses of several scenes.
    int count = 0;
    for (engine::GameObject* root : eng->roots())
      for (auto* t : root->GetComponentsInChildren<engine::LocalizedText>(true)) {
        ++count;
        if (!eng->localization.Has(t->key)) unknown.push_back(t->gameObject()->Path() + ": " + t->key);
      }
    return count;
  }
};

TEST_F(Language, EveryLocalizedTextOfEverySceneHasItsStrings) {
  std::vector<std::string> unknown;
  game::InstallGame(*eng, config);
  EXPECT_GT(CountLocalized(unknown), 5) << "boot scene and platform dialogs";
  // At most 300 frames, with the consent answered on the way; a boot that never reaches the menu
  // fails the assert below instead of looping forever.
  for (int i = 0; i < 300 && eng->scenes.ActiveBuildIndex() != game::kSceneMenu; ++i) {
    eng->Step();
    AgreeToConsent();
  }
  ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  EXPECT_GT(CountLocalized(unknown), 5) << "menu";
  boot().SetWorld(0);
  boot().SetCurrentlevel(2);
  eng->scenes.LoadScene(game::kSceneLevel);
  for (int i = 0; i < 60 && !game::GameManager::Instance(); ++i) eng->Step();
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_GT(CountLocalized(unknown), 20) << "level";
  EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

TEST_F(Language, SwitchingTheLocaleRewritesTheOpenPanelAtOnce) {
  OpenLevel(0, 2);
  Seconds(1);  // the bottom bar has faded in
  Tap("btnExit");
  Seconds(0.2f);
  struct Shown {
    const char* path;
    const char* en;
    const char* pl;
  };
  // The Menu row reads the same in both languages, so only the other three rows prove the switch.
  const Shown texts[] = {
      {"canvasExit/title", "Leave the level?", "Wyjść z poziomu?"},
      {"canvasExit/text", "Everything you crafted stays saved.", "Wykute przedmioty zostaną zapisane."},
      {"btnContinue/caption", "Continue", "Graj dalej"},
      {"btnMenu/caption", "Menu", "Menu"},
  };
  for (const Shown& t : texts) EXPECT_EQ(TextOf(t.path), t.en);
  // The English pass above shows the panel was open before the switch. No Step runs from here on,
  // so the rewrite has to happen inside SelectLocale.
  eng->localization.SelectLocale(1);
  for (const Shown& t : texts) EXPECT_EQ(TextOf(t.path), t.pl) << "no frame may pass";
}

TEST_F(Language, PanelsOpenedAfterTheSwitchShowTheNewLanguage) {
  OpenLevel(0, 2);
  eng->localization.SelectLocale(1);
  // Activated after the switch and read with no frame between, so the Polish texts must be there
  // on activation.
  gm().canvasFinal->gameObject()->SetActive(true);
  EXPECT_EQ(TextOf("canvasFinal/title"), "Świat ukończony!");
  EXPECT_EQ(TextOf("btnFinalMenu/caption"), "Menu");
}

TEST_F(Language, TheTutorialKeepsTheLanguageItStartedIn) {
  OpenLevel(1, 1);
  // Pinning the English text rules out an empty greeting, which would let the comparison after the
  // switch hold trivially.
  const std::string greeting = gm().textTutorial->text;
  EXPECT_EQ(greeting, "Hi!\nI will show you how to craft!");
  eng->localization.SelectLocale(1);
  EXPECT_EQ(gm().textTutorial->text, greeting);
  EXPECT_EQ(TextOf("btnTutorialNext/caption"), "OK");
}

}  // namespace
}  // namespace game_test
