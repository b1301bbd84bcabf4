/*
 * Handles the taps of the settings panel and the consent dialog. Each component registers its
 * handler in Start and keeps no on/off state of its own: a tap reads the current setting, stores
 * the new one through the boot scene, applies it and updates the button's look. The ShowStored
 * functions only draw a given state and change no setting. Without a boot scene the switches do
 * nothing, while the consent buttons still close their dialog.
 */
#include "game/menu/SettingsButtons.h"

#include "engine/Engine.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Text.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/Languages.h"
#include "game/boot/MotionOption.h"
#include "game/boot/SoundEffects.h"
#include "game/kit/PanelFade.h"
#include "game/menu/PrivacyPage.h"

namespace game {
namespace {

// Registers `handler` on the button, found on the component's own object when unset.
template <class Owner>
void Listen(Owner* owner, engine::Ref<engine::Button>& btn, void (Owner::*handler)()) {
  if (engine::Button* b = ButtonOf(owner, btn))
    b->onClick.AddListener(owner, [owner, handler] { (owner->*handler)(); });
}

void SetShown(engine::Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

// Hides an overlay; a fading panel also drops its opacity, so it fades in when shown again.
void HideOverlay(engine::GameObject* overlay) {
  if (!overlay) return;
  if (auto* panel = overlay->GetComponent<engine::FadingPanel>())
    ClosePanelNow(panel);
  else
    overlay->SetActive(false);
}

}  // namespace

// Exactly one mark should show, so a first pass checks whether the language has one. With marks
// for en, de and pl, a stored "de" ticks de, while a stored "fr" falls back to the first, en.
void ShowStoredLanguage(const std::vector<LanguageMark>& marks, const std::string& lang) {
  bool known = false;
  for (const LanguageMark& m : marks) known = known || m.lang == lang;
  for (size_t i = 0; i < marks.size(); ++i)
    SetShown(marks[i].mark.get(), known ? marks[i].lang == lang : i == 0);
}

// Off is shown by opacity alone: the button stays tappable, so the same tap can switch it on
// again.
void ShowSwitch(engine::Button* toggle, bool on) {
  if (!toggle) return;
  const float alpha = on ? 1.f : kSwitchOffOpacity;
  if (engine::Image* image = toggle->image()) image->color.a = alpha;
  // A glyph drawn as text ("Aa") dims with its button.
  if (engine::GameObject* glyph = toggle->gameObject()->Find("caption"))
    if (auto* text = glyph->GetComponent<engine::Text>()) text->color.a = alpha;
}

void ShowStoredSound(engine::Button* sound, bool on) { ShowSwitch(sound, on); }

void ShowReduceMotion(engine::Button* toggle, bool on) { ShowSwitch(toggle, on); }

void ButtonReduceMotion::Start() { Listen(this, btn, &ButtonReduceMotion::OnClick); }

void ButtonReduceMotion::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  // The new value is worked out once from the engine's running option and used for both the
  // setting and the button, so the two agree.
  bool reduced = !engine().motion.reduced;
  SetReduceMotion(engine(), boot->dbManager, reduced);
  ShowReduceMotion(btn.get(), reduced);
}

void ButtonLang::Start() { Listen(this, btn, &ButtonLang::OnKey); }

void ButtonLang::OnKey() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  boot->DBSetLanguage(lang);
  // The ticks are redrawn from the language just chosen, so the previous one loses its mark in the
  // same step.
  ShowStoredLanguage(marks, lang);
  SelectLanguage(engine().localization, lang);
}

void ButtonSound::Start() { Listen(this, btn, &ButtonSound::OnClick); }

void ButtonSound::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  // The stored value decides the direction, not the button's look. This switch covers the
  // background music; the sound effects have their own in ButtonEffects.
  if (boot->DBGetSound()) {
    ShowStoredSound(btn.get(), false);
    boot->DBSetSound(0);
    boot->StopBackgroundMusic();
  } else {
    ShowStoredSound(btn.get(), true);
    boot->DBSetSound(1);
    boot->PlayBackgroundMusic();
  }
}

void ButtonEffects::Start() { Listen(this, btn, &ButtonEffects::OnClick); }

void ButtonEffects::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  const bool on = !StoredEffectsOn(*boot);
  SetEffectsOn(*boot, on);
  ShowStoredSound(btn.get(), on);
}

void ButtonRODO::Start() { Listen(this, btn, &ButtonRODO::hideSettings); }

void ButtonRODO::hideSettings() {
  // The settings close first, so the privacy options do not open on top of them.
  HideOverlay(panelSettings.get());
  if (BootScene* boot = BootScene::Instance()) boot->OpenPrivacyOptions();
}

void RODOYes::Start() { Listen(this, btn, &RODOYes::rodoYes); }

void RODOYes::rodoYes() {
  if (BootScene* boot = BootScene::Instance()) {
    // The stored answer and the ads' consent change together, here to 1 and true, in RODONo to 0
    // and false. Changing one alone would let the ads disagree with the player's recorded answer.
    boot->SetRODO(1);
    boot->SetAdsConsent(true);
  }
  // Outside the check on purpose of closing: the dialog goes away even without a boot scene,
  // though no answer is stored then.
  HideOverlay(panelRODO.get());
}

void RODONo::Start() { Listen(this, btn, &RODONo::rodoYes); }

void RODONo::rodoYes() {
  // A refusal is stored as a refusal, never as agreement, and the ads stop with it.
  if (BootScene* boot = BootScene::Instance()) {
    boot->SetRODO(0);
    boot->SetAdsConsent(false);
  }
  HideOverlay(panelRODO.get());
}

void RODOPrivacy::Start() { Listen(this, btn, &RODOPrivacy::rodoPrivacy); }

void RODOPrivacy::rodoPrivacy() { OpenPrivacyPage(engine()); }

void BackKeyClosesPanel::OnBackKey() {
  // On platforms other than Android the key does nothing here and the panel stays open.
  if (engine().application.platform == engine::Platform::Android) HideOverlay(gameObject());
}

void ButtonPrivacy::Start() { Listen(this, btn, &ButtonPrivacy::showPrivacy); }

void ButtonPrivacy::showPrivacy() { OpenPrivacyPage(engine()); }

}  // namespace game
