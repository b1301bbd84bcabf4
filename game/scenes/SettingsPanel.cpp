#include "game/scenes/SettingsPanel.h"

#include <cctype>

#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/SoundEffects.h"
#include "game/kit/MiddleFit.h"
#include "game/kit/SceneKit.h"
#include "game/menu/ButtonLargerText.h"
#include "game/menu/SettingsButtons.h"

namespace game {
namespace {

using engine::Vec2;
using namespace kit;

constexpr engine::Color kShade{0, 0, 0, 0.55f};
constexpr float kButtonWidth = 460;
constexpr float kLanguageStep = 240;
constexpr float kLanguageRow = 440;
constexpr float kRibbonWidth = 440;  // from the first language button's centre to the last one's

// A dimmed layer, a parchment body and a ribbon with the panel's title.
engine::FadingPanel* AddDialog(engine::GameObject* parent, const std::string& name, const std::string& title,
                               Vec2 bodySize, float bodyY) {
  engine::FadingPanel* panel = AddPanel(parent, name);
  engine::GameObject* root = panel->gameObject();
  FitDialog(root);
  AddShade(root, name + "Shade", kShade, true);
  AddParchment(root, name + "Body", {0, bodyY}, bodySize);
  float top = bodyY + bodySize.y / 2;
  // A ribbon short enough to leave the corner to a close button.
  AddImage(root, name + "Ribbon", "ui/ribbon", {0, top - 10}, {kRibbonWidth, 120});
  AddText(root, name + "Title", Localized(title), {0, top - 4}, {kRibbonWidth - 90, 72}, {44});
  root->AddComponent<BackKeyClosesPanel>();
  return panel;
}

template <class T>
T* On(engine::Button* button) {
  T* control = button->gameObject()->AddComponent<T>();
  control->btn = button;
  return control;
}

// A language's flag, its name in its own language below it, and its tick; objects are named
// by the code in capitals ("btnLangPL", "selectedPL", "langPL").
ButtonLang* AddLanguageButton(engine::GameObject* root, const engine::Locale& locale, float x,
                              LanguageMark& mark) {
  std::string code = locale.code;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  engine::Button* button = AddButton(root, "btnLang" + code, "ui/flag_" + locale.code, {x, 280}, {150, 110});
  engine::Image* tick =
      AddImage(button->gameObject(), "selected" + code, "ui/icon_check", {62, -42}, {64, 64});
  tick->color = engine::Color::Hex(0x2e9e3f);  // a green tick reads on the parchment
  mark = {locale.code, tick};
  AddText(root, "lang" + code, locale.name, {x, 196}, {220, 52}, OnParchment(32));
  auto* control = On<ButtonLang>(button);
  control->lang = locale.code;
  return control;
}

// The languages' buttons side by side, centred: two stand 240 apart, more share the width.
float LanguageButtonX(size_t i, size_t count) {
  const float step = count > 2 ? kLanguageRow / static_cast<float>(count - 1) : kLanguageStep;
  return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
}

void BuildConsentPanel(engine::GameObject* parent, SettingsPanel& parts) {
  parts.panelRODO = AddDialog(parent, "panelRODO", "rodoTitle", {600, 720}, 0);
  engine::GameObject* root = parts.panelRODO->gameObject();
  AddText(root, "rodoText", Localized("rodoText"), {0, 190}, {520, 200}, OnParchment(32));
  On<RODOYes>(AddWideButton(root, "btnRODOYes", "green", {0, 6}, kButtonWidth, Localized("rodoYes")))
      ->panelRODO = root;
  On<RODONo>(AddWideButton(root, "btnRODONo", "red", {0, -124}, kButtonWidth, Localized("rodoNo")))
      ->panelRODO = root;
  On<RODOPrivacy>(AddWideButton(root, "btnRODOPrivacy", "blue", {0, -254}, kButtonWidth,
                                Localized("settingsPrivacyPolicy")));
  // A browser has no back key: the close button, or a tap beside the panel, closes it.
  On<ButtonHideCanvas>(AddButton(root, "btnRODOClose", "ui/btn_close", {268, 344}, {88, 90}))->canvas =
      parts.panelRODO;
  if (engine::GameObject* shade = root->FindDeep("panelRODOShade")) {
    auto* beside = shade->AddComponent<engine::Button>();
    beside->pressScale = 1;        // the shade does not shrink under the finger
    beside->announcesTap = false;  // closing by a tap beside is no button press
    On<ButtonHideCanvas>(beside)->canvas = parts.panelRODO;
  }
}

}  // namespace

SettingsPanel BuildSettingsPanel(engine::GameObject* parent, bool shown) {
  SettingsPanel parts;
  parts.canvasSettings = AddDialog(parent, "canvasSettings", "settings", {620, 1020}, -20);
  engine::GameObject* root = parts.canvasSettings->gameObject();
  if (shown) {
    root->SetActive(true);
    root->opacity = 1;
  }

  const std::vector<engine::Locale>& locales = parent->engine().localization.AvailableLocales();
  parts.languageMarks.resize(locales.size());
  std::vector<ButtonLang*> languageButtons;
  for (size_t i = 0; i < locales.size(); ++i)
    languageButtons.push_back(
        AddLanguageButton(root, locales[i], LanguageButtonX(i, locales.size()), parts.languageMarks[i]));
  for (ButtonLang* control : languageButtons) control->marks = parts.languageMarks;

  // Three switches side by side, each with its caption below: music, effects, larger text. A
  // caption may take two lines, clear of the button below.
  const float switchX[3] = {-200, 0, 200};
  const char* captions[3][2] = {{"soundCaption", "settingsMusic"},
                                {"effectsCaption", "settingsEffects"},
                                {"largerTextCaption", "settingsLargerText"}};
  parts.sound = AddButton(root, "sound", "ui/btn_music_on", {switchX[0], 104}, {112, 116});
  On<ButtonSound>(parts.sound);
  parts.btnEffects = AddButton(root, "btnEffects", "ui/btn_effects", {switchX[1], 104}, {112, 116});
  On<ButtonEffects>(parts.btnEffects);
  On<ButtonLargerText>(
      AddButton(root, "btnLargerText", "ui/btn_round_purple", {switchX[2], 104}, {112, 116}, "Aa", 46));
  for (int i = 0; i < 3; ++i)
    AddText(root, captions[i][0], Localized(captions[i][1]), {switchX[i], 22}, {190, 60}, OnParchment(28))
        ->lineSpacing = 0.9f;

  On<ButtonPrivacy>(
      AddWideButton(root, "btnPrivacy", "blue", {0, -70}, kButtonWidth, Localized("settingsPrivacyPolicy")));
  On<ButtonRODO>(
      AddWideButton(root, "btnRODO", "purple", {0, -200}, kButtonWidth, Localized("settingsPrivacyOptions")))
      ->panelSettings = root;

  BuildConsentPanel(parent, parts);
  engine::Button* consent =
      AddWideButton(root, "btnConsent", "orange", {0, -330}, kButtonWidth, Localized("settingsConsent"));
  On<ButtonHideCanvas>(consent)->canvas = parts.canvasSettings;
  On<ButtonShowCanvas>(consent)->canvas = parts.panelRODO;

  // Calmer motion: a tick box with its caption, like the music row.
  engine::Button* reduceMotion = AddButton(root, "btnReduceMotion", "game/checkbox", {-150, -456}, {88, 90});
  On<ButtonReduceMotion>(reduceMotion);
  AddText(root, "reduceMotionCaption", Localized("settingsReduceMotion"), {70, -456}, {280, 64},
          {36, kTextDark, 0, engine::HAlign::Left});
  ShowReduceMotion(reduceMotion, parent->engine().motion.reduced);

  engine::Button* close = AddButton(root, "btnSettingsClose", "ui/btn_close", {272, 474}, {88, 90});
  On<ButtonHideCanvas>(close)->canvas = parts.canvasSettings;

  if (BootScene* boot = BootScene::Instance()) {
    ShowStoredLanguage(parts.languageMarks, boot->DBGetLanguage());
    ShowStoredSound(parts.sound, boot->DBGetSound());
    ShowStoredSound(parts.btnEffects, StoredEffectsOn(*boot));
  }
  return parts;
}

}  // namespace game
