#include "game/menu/SettingsButtons.h"

#include "engine/Engine.h"
#include "engine/ui/FadingPanel.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/menu/PrivacyPage.h"

namespace game {
namespace {

// Registers `handler` on the button, found on the component's own object when unset.
template <class Owner>
void Listen(Owner* owner, engine::Ref<engine::Button>& btn, void (Owner::*handler)()) {
  if (!btn) btn = owner->gameObject()->template GetComponent<engine::Button>();
  if (btn) btn->onClick.AddListener(owner, [owner, handler] { (owner->*handler)(); });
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

void ShowStoredLanguage(engine::Image* selectedEN, engine::Image* selectedPL, const std::string& lang) {
  SetShown(selectedPL, lang == "pl");
  SetShown(selectedEN, lang != "pl");
}

void ShowStoredSound(engine::Button* sound, bool on) {
  if (!sound) return;
  if (engine::Image* image = sound->image()) image->color = {1, 1, 1, on ? 1.f : ButtonSound::kOffOpacity};
}

void ButtonLang::Start() { Listen(this, btn, &ButtonLang::OnKey); }

void ButtonLang::OnKey() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  boot->DBSetLanguage(lang);
  ShowStoredLanguage(selectedEN.get(), selectedPL.get(), lang);
  engine().localization.SelectLocale(lang == "pl" ? 1 : 0);
}

void ButtonSound::Start() { Listen(this, btn, &ButtonSound::OnClick); }

void ButtonSound::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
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

void ButtonRODO::Start() { Listen(this, btn, &ButtonRODO::hideSettings); }

void ButtonRODO::hideSettings() {
  HideOverlay(panelSettings.get());
  if (BootScene* boot = BootScene::Instance()) boot->OpenPrivacyOptions();
}

void RODOYes::Start() { Listen(this, btn, &RODOYes::rodoYes); }

void RODOYes::rodoYes() {
  if (BootScene* boot = BootScene::Instance()) boot->SetRODO(1);
  HideOverlay(panelRODO.get());
}

void RODONo::Start() { Listen(this, btn, &RODONo::rodoYes); }

void RODONo::rodoYes() {
  // A refusal is stored as a refusal: never as agreement.
  if (BootScene* boot = BootScene::Instance()) boot->SetRODO(0);
  HideOverlay(panelRODO.get());
}

void RODOPrivacy::Start() { Listen(this, btn, &RODOPrivacy::rodoPrivacy); }

void RODOPrivacy::rodoPrivacy() { OpenPrivacyPage(engine()); }

void BackKeyClosesPanel::OnBackKey() {
  if (engine().application.platform == engine::Platform::Android) HideOverlay(gameObject());
}

void ButtonPrivacy::Start() { Listen(this, btn, &ButtonPrivacy::showPrivacy); }

void ButtonPrivacy::showPrivacy() { OpenPrivacyPage(engine()); }

}  // namespace game
