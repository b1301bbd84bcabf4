// The menu's dialogs: a safe's code, the keypad with the claim of an opened safe, the daily
// reward and the settings.
#include "engine/Engine.h"
#include "game/boot/GenericButtons.h"
#include "game/menu/CodeSlots.h"
#include "game/menu/DailyReward.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuManager.h"
#include "game/menu/Safes.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/SettingsPanel.h"

namespace game::menu_layout {
namespace {

using engine::Vec2;
using namespace kit;

constexpr engine::Color kDisplayGreen = engine::Color::Hex(0x9dffb0);

// The framed four-digit screen of the safes: the code text itself is not drawn, each of its
// digits stands over its own underline.
engine::Text* AddCodeScreen(engine::GameObject* parent, const std::string& textName, Vec2 position) {
  // Place centres stand 86 apart, symmetric about the middle of the screen, and each digit box is
  // 84 wide, so neighbours never overlap. The four values assume CodeSlots::kPlaces is 4.
  static constexpr float kPlaceX[CodeSlots::kPlaces] = {-129, -43, 43, 129};
  engine::GameObject* screen =
      AddImage(parent, "display", "safe/display", position, {420, 110})->gameObject();
  engine::Text* code = AddText(screen, textName, "", {0, 4}, {380, 80}, {64, kDisplayGreen, 0});
  // Only the alpha goes to zero: this text still holds the code and is what the function returns,
  // so callers must write here and not to the digits. The slots get their own opaque colour, since
  // this one can no longer be seen.
  code->color.a = 0;
  auto* slots = code->gameObject()->AddComponent<CodeSlots>();
  slots->source = code;
  slots->color = kDisplayGreen;
  for (int i = 0; i < CodeSlots::kPlaces; ++i)
    slots->places[i] =
        AddText(screen, "digit" + std::to_string(i), "", {kPlaceX[i], 6}, {84, 80}, {64, kDisplayGreen, 0});
  return code;
}

// The keypad's delete key, in the place a phone's keypad has it.
void AddDeleteKey(engine::GameObject* keypad, engine::Text* typed, Vec2 position) {
  // Same sprite and size as the digit keys, so it fits the grid cell the caller passes in.
  engine::Button* key = AddButton(keypad, "btnKeypadDelete", "safe/key", position, {116, 116});
  AddImage(key->gameObject(), "icon", "ui/icon_delete", {0, 4}, {64, 64});
  auto* del = key->gameObject()->AddComponent<ButtonSafeDelete>();
  del->codeText = typed;
}

// Hands the panel back through claimPanel, because the keypad's digit keys need it as the panel
// for an opened safe.
void BuildClaimPanel(engine::GameObject* canvas, engine::FadingPanel*& claimPanel) {
  engine::FadingPanel* panel = AddClaimDialog(canvas, "canvasClaim");
  claimPanel = panel;
  engine::GameObject* p = panel->gameObject();
  // A panel of its own, so the world cards below never show through the reward.
  AddParchment(p, "parchment", {0, 40}, {640, 760});
  engine::Image* ribbon = AddImage(p, "ribbon", "ui/ribbon", {0, 410}, {560, 120});
  AddLabel(ribbon->gameObject(), "title", "safeOpened", {0, 6}, {480, 70}, {46});
  engine::Image* rays = AddImage(p, "lightEffect", "ui/light_rays", {0, 120}, {520, 520});
  rays->color.a = 0.6f;
  // The component sits on the panel, not on the rays, and is given the rays image to work on.
  p->AddComponent<ClaimLight>()->lightEffect = rays;
  AddImage(p, "safeOpen", "safe/safe_open_big", {0, 120}, {260, 260});
  engine::Image* pill = AddImage(p, "rewardPill", "ui/pill", {0, -90}, {240, 76});
  pill->sliceLeft = pill->sliceRight = 36;
  AddImage(pill->gameObject(), "coin", "game/coin", {-70, 2}, {60, 63});
  AddText(pill->gameObject(), "amount", "+" + std::to_string(MenuRules::COIN_SAFE), {22, 0}, {130, 64},
          {42, kGold});
  // AddClaimButton already makes the button close the panel and registers it for the back key;
  // ButtonSafeClaim comes on top of that. The panel has to come from AddClaimDialog, whose
  // ButtonOnBack is used there without a null check.
  AddClaimButton(panel, "btnSafeClaim", {0, -250})->gameObject()->AddComponent<ButtonSafeClaim>();
}

}  // namespace

// A single code panel serves the pins of all safes: the returned pointer is passed on to
// BuildMaps, which gives it to each safe pin. It must therefore exist before the maps are built.
engine::FadingPanel* BuildSafeCodePanel(engine::GameObject* canvas) {
  engine::FadingPanel* panel = AddDialog(canvas, "canvasCode");
  engine::GameObject* p = panel->gameObject();
  AddParchment(p, "parchment", {0, 20}, {600, 640});
  AddLabel(p, "title", "safeCode", {0, 270}, {520, 70}, OnParchment(48));
  AddImage(p, "safeBig", "safe/safe_big", {0, 110}, {220, 220});
  engine::Text* code = AddCodeScreen(p, "code", {0, -80});
  p->AddComponent<CanvasCode>()->code = code;
  AddLabel(p, "hint", "safeCodeHint", {0, -190}, {500, 80}, OnParchment(28));
  AddCloseButton(p, "btnCodeClose", panel, {270, 310});
  return panel;
}

// Builds the keypad panel and, beside it on the canvas, the claim panel. The digit keys, the
// delete key and the code screen all share one text, so what is typed has a single home.
void BuildKeypad(engine::GameObject* canvas, engine::Button* safeButton) {
  engine::FadingPanel* claimPanel = nullptr;
  engine::FadingPanel* panel = AddDialog(canvas, "canvasKeypad");
  engine::GameObject* p = panel->gameObject();
  AddParchment(p, "parchment", {0, -30}, {620, 1010});
  AddImage(p, "safeBig", "safe/safe_big", {0, 380}, {170, 170});
  AddLabel(p, "title", "enterCode", {0, 262}, {540, 60}, OnParchment(42));
  engine::GameObject* keypad = Node(p, "keypad", {0, -60}, {460, 640});
  engine::Text* typed = AddCodeScreen(keypad, "codeText", {0, 230});
  // Has to run before the key loop, as every digit key stores claimPanel; later, the keys would
  // keep the null it starts with.
  BuildClaimPanel(canvas, claimPanel);

  static constexpr const char* kKeys[4][3] = {
      {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"", "0", ""}};
  // Columns are 138 apart and rows 128, counted from the top left key. Row 0, column 0 gives
  // (-138, 90); row 3, column 2 gives (138, -294). With keys of 116 that leaves gaps of 22 across
  // and 12 down.
  auto keyAt = [](int row, int col) { return Vec2{-138.f + col * 138, 90.f - row * 128}; };
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      std::string digit = kKeys[row][col];
      // Empty strings mark the two cells beside the 0: the left one stays bare, the right one is
      // filled by the delete key after the loop.
      if (digit.empty()) continue;
      engine::Button* key = AddButton(keypad, digit, "safe/key", keyAt(row, col), {116, 116}, digit, 52);
      auto* code = key->gameObject()->AddComponent<ButtonSafeCode>();
      code->codeText = typed;
      code->view = keypad;
      code->parentView = panel;
      code->canvasClaim = claimPanel;
    }
  AddDeleteKey(keypad, typed, keyAt(3, 2));
  AddCloseButton(p, "btnKeypadClose", panel, {280, 430});
  // Without a safe button the panels are still built, but nothing here opens the keypad.
  if (safeButton) safeButton->gameObject()->AddComponent<ButtonShowCanvas>()->canvas = panel;
}

// Lays out the daily reward and stores in menu the parts that change with the player's day. The
// slots start out dimmed and the counter at 1.
void BuildRewardPanel(engine::GameObject* canvas, MenuView& menu) {
  engine::FadingPanel* panel = AddClaimDialog(canvas, "canvasRewarded");
  menu.canvasRewarded = panel;
  engine::GameObject* p = panel->gameObject();
  AddParchment(p, "parchment", {0, -10}, {680, 900});
  engine::Image* ribbon = AddImage(p, "ribbon", "ui/ribbon", {0, 420}, {560, 120});
  AddLabel(ribbon->gameObject(), "title", "dailyReward", {0, 6}, {480, 70}, {46});
  menu.rewardBackground = AddImage(p, "rewardBackground", "game/baner_day4_off", {0, 230}, {600, 220});

  engine::GameObject* dayLine = Node(p, "dayLine", {0, 80}, {400, 70});
  // Right-aligned, its box ends at x = 10, while the left-aligned counter starts at 22. The number
  // thus stays 12 from the word however long the translation is.
  AddLabel(dayLine, "dayLabel", "day", {-100, 0}, {220, 70}, {44, kTextDark, 0, engine::HAlign::Right});
  menu.rewardCounter =
      AddText(dayLine, "rewardCounter", "1", {62, 0}, {80, 70}, {52, kTextDark, 0, engine::HAlign::Left});

  // Slot centres run -234, -78, 78, 234; at 144 wide they leave gaps of 12 and stay inside the 680
  // wide parchment.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* slot =
        AddImage(p, "daySlot" + std::to_string(i), "game/day_slot", {-234.f + i * 156, -80}, {144, 187})
            ->gameObject();
    engine::Text* title = AddText(slot, "rewardTextDay" + std::to_string(i), "", {0, 66}, {130, 36}, {26});
    Localize(title, "dayNumber", {std::to_string(i + 1)});
    title->color.a = kRewardSlotDimmed;
    menu.rewardTextDay[i] = title;
    engine::Image* coin = AddImage(slot, "rewardCoin" + std::to_string(i), "game/coin", {0, -6}, {62, 65});
    coin->color.a = kRewardSlotDimmed;
    menu.rewardCoin[i] = coin;
    // Days count from 1 and slots from 0: slot 0 is titled day 1 and shows rewardReward[1], slot 3
    // shows rewardReward[4]. The table needs at least five entries, and entry 0 is not shown.
    AddText(slot, "amount", std::to_string(MenuRules::rewardReward[i + 1]), {0, -62}, {120, 34}, {28, kGold});
    menu.rewardCheckbox[i] =
        AddImage(slot, "rewardCheckbox" + std::to_string(i), "game/checkbox", {52, -80}, {54, 56});
  }
  engine::Text* note = AddLabel(p, "rewardNote", "comeBack", {0, -225}, {560, 50}, OnParchment(30));
  // The menu keeps the localized component rather than the text itself, which works because
  // AddLabel makes its text from a string id.
  menu.rewardNote = note->gameObject()->GetComponent<engine::LocalizedText>();
  AddClaimButton(panel, "btnRewardClaim", {0, -340})->gameObject()->AddComponent<ButtonClaim>();
}

void BuildSettingsPanel(engine::GameObject* canvas, MenuView& menu, engine::Button* settingsButton) {
  // The game:: prefix is needed: inside this function the plain name finds the three-argument
  // version in menu_layout and hides the shared builder.
  SettingsPanel built = game::BuildSettingsPanel(canvas);
  menu.canvasSettings = built.canvasSettings;
  menu.sound = built.sound;
  menu.languageMarks = built.languageMarks;
  if (settingsButton)
    settingsButton->gameObject()->AddComponent<ButtonShowCanvas>()->canvas = built.canvasSettings;
}

}  // namespace game::menu_layout
