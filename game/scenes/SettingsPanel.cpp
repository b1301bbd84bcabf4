#include "game/scenes/SettingsPanel.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/SoundEffects.h"
#include "game/kit/DialogFit.h"
#include "game/kit/SceneKit.h"
#include "game/menu/ButtonLargerText.h"
#include "game/menu/SettingsButtons.h"
#include "game/scenes/ProgressPanels.h"
#include "game/scenes/SettingsDialog.h"
#include "game/scenes/SettingsRows.h"

namespace game {
namespace {

using engine::Vec2;
using namespace kit;

constexpr float kButtonWidth = 460;
constexpr float kLanguageStep = 240;
constexpr float kLanguageRow = 440;  // from the first language button's centre to the last one's
constexpr float kRoomWidth = 620;
// Above the list: the ribbon with the title; below it: the parchment's edge.
constexpr float kListTop = 104, kListBottom = 28;
// Kept free above and below the room: the ribbon stands out over its top edge.
constexpr float kRoomMargin = 56;

template <class T>
T* On(engine::Button* button) {
  T* control = button->gameObject()->AddComponent<T>();
  control->btn = button;
  return control;
}

// A language's flag, its name in its own language below it, and its tick; objects are named
// by the code in capitals ("btnLangPL", "selectedPL", "langPL").
ButtonLang* AddLanguageButton(engine::GameObject* row, const engine::Locale& locale, float x, LanguageMark& mark) {
  std::string code = locale.code;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  engine::Button* button = AddButton(row, "btnLang" + code, "ui/flag_" + locale.code, {x, 26}, {150, 110});
  engine::Image* tick = AddImage(button->gameObject(), "selected" + code, "ui/icon_check", {62, -42}, {64, 64});
  tick->color = engine::Color::Hex(0x2e9e3f);  // a green tick reads on the parchment
  mark = {locale.code, tick};
  AddText(row, "lang" + code, locale.name, {x, -56}, {220, 52}, OnParchment(32));
  auto* control = On<ButtonLang>(button);
  control->lang = locale.code;
  return control;
}

// The languages' buttons side by side, centred: two stand 240 apart, more share the width.
float LanguageButtonX(size_t i, size_t count) {
  const float step = count > 2 ? kLanguageRow / static_cast<float>(count - 1) : kLanguageStep;
  return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
}

void AddLanguageRow(SettingsRows& rows, SettingsPanel& parts) {
  engine::GameObject* row = rows.AddRow("languageRow", 184);
  const std::vector<engine::Locale>& locales = row->engine().localization.AvailableLocales();
  parts.languageMarks.resize(locales.size());
  std::vector<ButtonLang*> buttons;
  for (size_t i = 0; i < locales.size(); ++i)
    buttons.push_back(AddLanguageButton(row, locales[i], LanguageButtonX(i, locales.size()), parts.languageMarks[i]));
  for (ButtonLang* control : buttons) control->marks = parts.languageMarks;
}

void BuildConsentPanel(engine::GameObject* parent, SettingsPanel& parts) {
  parts.panelRODO = AddSettingsDialog(parent, "panelRODO", "rodoTitle", {600, 720});
  engine::GameObject* root = DialogRoom(parts.panelRODO);
  AddText(root, "rodoText", Localized("rodoText"), {0, 190}, {520, 200}, OnParchment(32));
  On<RODOYes>(AddWideButton(root, "btnRODOYes", "green", {0, 6}, kButtonWidth, Localized("rodoYes")))->panelRODO =
      parts.panelRODO->gameObject();
  On<RODONo>(AddWideButton(root, "btnRODONo", "red", {0, -124}, kButtonWidth, Localized("rodoNo")))->panelRODO =
      parts.panelRODO->gameObject();
  On<RODOPrivacy>(
      AddWideButton(root, "btnRODOPrivacy", "blue", {0, -254}, kButtonWidth, Localized("settingsPrivacyPolicy")));
  // A browser has no back key: the close button, or a tap beside the panel, closes it.
  engine::Button* close = AddButton(root, "btnRODOClose", "ui/btn_close", {268, -16}, {88, 90});
  AtTop(close->gameObject());
  On<ButtonHideCanvas>(close)->canvas = parts.panelRODO;
  if (engine::GameObject* shade = parts.panelRODO->gameObject()->FindDeep("panelRODOShade")) {
    auto* beside = shade->AddComponent<engine::Button>();
    beside->pressScale = 1;        // the shade does not shrink under the finger
    beside->announcesTap = false;  // closing by a tap beside is no button press
    On<ButtonHideCanvas>(beside)->canvas = parts.panelRODO;
  }
}

// The room's scrolling list of rows, between the title and the parchment's lower edge.
engine::GameObject* AddRowList(engine::GameObject* room) {
  engine::GameObject* viewport = Stretched(room, "settingsList");
  viewport->transform().sizeDelta = {-(kRoomWidth - SettingsRows::kWidth), -(kListTop + kListBottom)};
  viewport->transform().localPosition.y = (kListBottom - kListTop) / 2;
  viewport->AddComponent<engine::Mask>();
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollView::Movement::Clamped;
  engine::GameObject* content = viewport->AddChild("settingsRows");
  engine::Transform& ct = content->transform();
  ct.anchorMin = {0, 1};
  ct.anchorMax = {1, 1};
  ct.pivot = {0.5f, 1};
  scroll->SetContent(content);
  return content;
}

}  // namespace

SettingsPanel BuildSettingsPanel(engine::GameObject* parent, bool shown) {
  SettingsPanel parts;
  parts.canvasSettings = AddSettingsDialog(parent, "canvasSettings", "settings", {kRoomWidth, 900});
  engine::GameObject* root = parts.canvasSettings->gameObject();
  if (shown) {
    root->SetActive(true);
    root->opacity = 1;
  }
  engine::GameObject* room = DialogRoom(parts.canvasSettings);
  engine::GameObject* list = AddRowList(room);
  auto* fit = room->AddComponent<DialogFit>();
  fit->content = list;
  fit->chrome = kListTop + kListBottom;
  fit->margin = kRoomMargin;

  BuildConsentPanel(parent, parts);
  ProgressPanels progress = BuildProgressPanels(parent, parts.canvasSettings);

  // The rooms' rows, top to bottom: one line per setting.
  SettingsRows rows(list);
  AddLanguageRow(rows, parts);
  On<ButtonSound>(parts.sound = rows.AddSwitch("sound", "ui/btn_music_on", "settingsMusic"));
  On<ButtonEffects>(parts.btnEffects = rows.AddSwitch("btnEffects", "ui/btn_effects", "settingsEffects"));
  On<ButtonLargerText>(rows.AddSwitch("btnLargerText", "ui/btn_round_green", "settingsLargerText", "Aa"));
  engine::Button* reduceMotion = rows.AddSwitch("btnReduceMotion", "ui/btn_reduce_motion", "settingsReduceMotion");
  On<ButtonReduceMotion>(reduceMotion);
  ShowReduceMotion(reduceMotion, parent->engine().motion.reduced);
  rows.AddHeading("progressHeading", "settingsSectionProgress");
  engine::Button* save = rows.AddWideButton("btnSaveProgress", "green", "settingsSaveProgress");
  progress.Wire(save, rows.AddWideButton("btnLoadProgress", "blue", "settingsLoadProgress"));
  rows.AddHeading("privacyHeading", "settingsSectionPrivacy");
  On<ButtonPrivacy>(rows.AddWideButton("btnPrivacy", "blue", "settingsPrivacyPolicy"));
  On<ButtonRODO>(rows.AddWideButton("btnRODO", "purple", "settingsPrivacyOptions"))->panelSettings = root;
  engine::Button* consent = rows.AddWideButton("btnConsent", "orange", "settingsConsent");
  On<ButtonHideCanvas>(consent)->canvas = parts.canvasSettings;
  On<ButtonShowCanvas>(consent)->canvas = parts.panelRODO;

  engine::Button* close = AddButton(room, "btnSettingsClose", "ui/btn_close", {kRoomWidth / 2 - 38, -16}, {88, 90});
  AtTop(close->gameObject());
  On<ButtonHideCanvas>(close)->canvas = parts.canvasSettings;

  if (BootScene* boot = BootScene::Instance()) {
    ShowStoredLanguage(parts.languageMarks, boot->DBGetLanguage());
    ShowStoredSound(parts.sound, boot->DBGetSound());
    ShowStoredSound(parts.btnEffects, StoredEffectsOn(*boot));
  }
  return parts;
}

}  // namespace game
