// The settings and consent panels on a scene of their own: language, music, privacy and
// consent, each stored at once.
#include "engine/ui/LocalizedText.h"
#include "game/boot/TextSize.h"
#include "game/database/PlayerOptions.h"
#include "game/kit/PanelFade.h"
#include "game/menu/ButtonLargerText.h"
#include "game/menu/PrivacyPage.h"
#include "game/menu/SettingsButtons.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

class SettingsPanelTest : public CollectionTest {
 protected:
  void OpenSettings(const std::function<void(game::BootScene&)>& prepare = {}) {
    OpenScene(kSettingsScene, prepare);
  }
  // The sound button shows its state through its image's alpha: 1 with music on, 0.3 with it off.
  float SoundOpacity() { return eng->FindActive("sound")->GetComponent<engine::Image>()->color.a; }
};

TEST_F(SettingsPanelTest, TheLanguageButtonStoresMarksAndSwitchesEveryLocalizedTextAtOnce) {
  OpenSettings([](game::BootScene& b) { b.DBSetLanguage("en"); });
  EXPECT_TRUE(Shown("selectedEN"));
  EXPECT_FALSE(Shown("selectedPL"));
  EXPECT_EQ(TextOf("canvasSettingsTitle"), "Settings");

  Tap("btnLangPL");
  EXPECT_EQ(boot().DBGetLanguage(), "pl");
  // The localization index runs beside the stored code: 0 for "en", 1 for "pl".
  EXPECT_EQ(eng->localization.SelectedIndex(), 1);
  EXPECT_TRUE(Shown("selectedPL"));
  EXPECT_FALSE(Shown("selectedEN"));
  EXPECT_EQ(TextOf("canvasSettingsTitle"), "Ustawienia");
  Tap("btnConsent");
  Seconds(0.2f);
  EXPECT_EQ(TextOf("panelRODOTitle"), "Twoja zgoda") << "a panel shown later follows too";
  Tap("btnRODOYes");
  // Opening the consent panel hid the settings, so they have to be shown again before their
  // language buttons can be tapped.
  game::ShowPanel(eng->FindAnywhere("canvasSettings")->GetComponent<engine::FadingPanel>());
  Seconds(0.2f);

  Tap("btnLangPL");  // the language already chosen: stored again, nothing changes
  EXPECT_EQ(boot().DBGetLanguage(), "pl");
  EXPECT_TRUE(Shown("selectedPL"));

  Tap("btnLangEN");
  EXPECT_EQ(boot().DBGetLanguage(), "en");
  EXPECT_EQ(eng->localization.SelectedIndex(), 0);
  EXPECT_EQ(TextOf("canvasSettingsTitle"), "Settings");
}

// The stored value decides what a tap does. The second half makes the two disagree, so a toggle
// that read the button's opacity would go the wrong way.
TEST_F(SettingsPanelTest, TheSoundButtonTogglesFromTheStoredValueNotItsLook) {
  OpenSettings([](game::BootScene& b) { b.DBSetSound(1); });
  ASSERT_TRUE(eng->audio.IsMusicPlaying());
  EXPECT_FLOAT_EQ(SoundOpacity(), 1);

  Tap("sound");
  EXPECT_FALSE(boot().DBGetSound());
  EXPECT_FLOAT_EQ(SoundOpacity(), 0.3f);
  EXPECT_FALSE(eng->audio.IsMusicPlaying());

  // Whatever the button shows, the next tap follows what is stored.
  boot().DBSetSound(0);
  // Stored as off but drawn as on: a toggle following the look would store off again, one
  // following the database turns the music on.
  eng->FindActive("sound")->GetComponent<engine::Image>()->color.a = 1;
  Tap("sound");
  EXPECT_TRUE(boot().DBGetSound());
  EXPECT_FLOAT_EQ(SoundOpacity(), 1);
  EXPECT_TRUE(eng->audio.IsMusicPlaying());
}

TEST_F(SettingsPanelTest, LargerTextSizesEveryTextAtOnceAndIsKeptForTheNextStart) {
  OpenSettings();
  auto* caption = eng->FindActive("soundCaption")->GetComponent<engine::Text>();
  // Finds the button anew on each call, so it still works after Restart, when the scene has been
  // built again; the caption pointer is not used past that point.
  auto look = [&] { return eng->FindActive("btnLargerText")->GetComponent<engine::Image>()->color.a; };
  // Taken before the first tap, as the size that both the enlarged and the restored text are
  // measured against.
  const float base = caption->Style().size;
  EXPECT_FLOAT_EQ(look(), game::ButtonLargerText::kOffOpacity);

  Tap("btnLargerText");
  EXPECT_FLOAT_EQ(caption->Style().size, base * game::kLargerTextScale);
  // The last argument is the value returned when nothing is stored. It is the opposite of the
  // expected one here and after the second tap, so an option that was never written fails the
  // check.
  EXPECT_EQ(game::ReadPlayerOption(boot().dbManager, game::kOptionLargerText, 0), 1);
  EXPECT_FLOAT_EQ(look(), 1);
  Tap("btnLargerText");
  EXPECT_FLOAT_EQ(caption->Style().size, base);
  EXPECT_EQ(game::ReadPlayerOption(boot().dbManager, game::kOptionLargerText, 1), 0);
  EXPECT_FLOAT_EQ(look(), game::ButtonLargerText::kOffOpacity);

  Tap("btnLargerText");
  // The option must be stored before the restart, or the checks after it would say nothing about
  // keeping it.
  ASSERT_EQ(game::ReadPlayerOption(boot().dbManager, game::kOptionLargerText, 0), 1);
  Restart();
  OpenSettings();
  EXPECT_EQ(game::ReadPlayerOption(boot().dbManager, game::kOptionLargerText, 0), 1);
  // The scale is in force without a tap in this run, so it can only come from the stored option.
  EXPECT_FLOAT_EQ(eng->textScale, game::kLargerTextScale) << "the next start keeps it";
  EXPECT_FLOAT_EQ(look(), 1);
}

TEST_F(SettingsPanelTest, TheStoredMusicOffShowsDimmedAtStart) {
  OpenSettings([](game::BootScene& b) { b.DBSetSound(0); });
  EXPECT_FLOAT_EQ(SoundOpacity(), 0.3f);
}

TEST_F(SettingsPanelTest, RefusingStoresConsentZeroEveryTime) {
  OpenSettings();
  Tap("btnConsent");
  Seconds(0.2f);
  EXPECT_TRUE(Shown("panelRODO"));
  EXPECT_FALSE(Shown("canvasSettings")) << "the consent panel replaces the settings";
  // Whatever the random draws would have been: every refusal is a refusal.
  auto* panel = eng->FindAnywhere("panelRODO")->GetComponent<engine::FadingPanel>();
  for (int i = 0; i < 20; ++i) {
    // Agreement is stored again before each refusal, so the zero read below must come from this
    // round's tap and not from an earlier one.
    boot().SetRODO(1);
    // The previous refusal closed the panel, so each round has to open it again.
    game::ShowPanel(panel);
    Seconds(0.2f);
    Tap("btnRODONo");
    EXPECT_EQ(boot().DBGetRODO(), 0) << "refusal " << i;
    // The boot scene keeps the answer in a member as well as in the database, and the two must
    // agree.
    EXPECT_EQ(boot().rodo, 0);
    EXPECT_FALSE(Shown("panelRODO"));
  }
}

TEST_F(SettingsPanelTest, AgreeingStoresConsentOne) {
  // Starts from a stored refusal, so the 1 read at the end can only come from the button.
  OpenSettings([](game::BootScene& b) { b.SetRODO(0); });
  Tap("btnConsent");
  Seconds(0.2f);
  Tap("btnRODOYes");
  EXPECT_EQ(boot().DBGetRODO(), 1);
  EXPECT_FALSE(Shown("panelRODO"));
}

TEST_F(SettingsPanelTest, PrivacyOptionsHideTheSettingsAndOpenTheConsentServicesForm) {
  OpenSettings();
  Tap("btnRODO");
  Frames(3);
  EXPECT_FALSE(Shown("canvasSettings"));
  EXPECT_TRUE(Shown("privacyOptions"));
}

TEST_F(SettingsPanelTest, BothPrivacyButtonsOpenTheAddressFromTheSettings) {
  OpenSettings();
  const std::string url = game::PrivacyPageUrl(*eng);
  EXPECT_EQ(url, "https://www.tinkeranvil.com/privacy/privacy.html");
  Tap("btnPrivacy");
  // Opening the privacy page leaves the settings up, which is why the consent button can be tapped
  // straight after it.
  Tap("btnConsent");
  Seconds(0.2f);
  Tap("btnRODOPrivacy");
  // One entry for each button, in order; comparing the whole list also catches a tap that opens
  // the page twice.
  EXPECT_EQ(eng->application.OpenedUrls(), (std::vector<std::string>{url, url}));
}

TEST_F(SettingsPanelTest, AMissingPrivacySettingIsLoggedAndOpensNothing) {
  // Removed before the game boots, so the address can't have been read earlier in the run.
  game_test::fs::remove(root / "content" / game::kPrivacySettingsFile);
  OpenSettings();
  Tap("btnPrivacy");
  EXPECT_TRUE(eng->application.OpenedUrls().empty());
  // Guards the call to back() below, which is undefined on an empty vector.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("privacy"), std::string::npos) << errors.back();
}

// A browser has no back key: the consent panel closes by its button or a tap beside it, and
// a tap on the panel itself leaves it open.
TEST_F(SettingsPanelTest, TheConsentPanelClosesByItsCloseButtonOrATapBesideIt) {
  // With agreement stored, a close button that counted as a refusal would show up as 0.
  OpenSettings([](game::BootScene& b) { b.SetRODO(1); });
  auto* panel = eng->FindAnywhere("panelRODO")->GetComponent<engine::FadingPanel>();
  Tap("btnConsent");
  Seconds(0.2f);
  Tap("btnRODOClose");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("panelRODO"));
  EXPECT_EQ(boot().DBGetRODO(), 1) << "closing answers nothing";

  game::ShowPanel(panel);
  Seconds(0.2f);
  Tap("rodoText");
  Seconds(0.2f);
  EXPECT_TRUE(Shown("panelRODO")) << "a tap on the panel is no tap beside it";
  eng->input.PointerDown({20, 20});  // the top-left corner, beside the panel
  // The press and the release each get a step of their own, so the engine sees them in separate
  // frames as it would a real tap.
  eng->Step();
  eng->input.PointerUp({20, 20});
  eng->Step();
  Seconds(0.2f);
  EXPECT_FALSE(Shown("panelRODO"));
  // A tap beside the panel, like the close button, must leave the stored answer alone.
  EXPECT_EQ(boot().DBGetRODO(), 1);
}

TEST_F(SettingsPanelTest, TheBackKeyClosesTheOpenPanelOnAndroid) {
  OpenSettings();
  eng->input.BackKey();
  Frames(2);
  EXPECT_FALSE(Shown("canvasSettings"));
}

}  // namespace
}  // namespace collection_test
