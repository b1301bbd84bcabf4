/*
 * Stacks rows down a list by keeping a running height: a new row is placed under that height, then
 * the height and the content's size grow by the row's own. Switches fill rows in pairs through a
 * remembered half-full row, which adding a row of another kind forgets.
 */
#include "game/scenes/SettingsRows.h"

#include "game/kit/SceneKit.h"

namespace game {
namespace {
using namespace kit;
constexpr float kSwitchRow = 120;
constexpr float kButtonRow = 104;
constexpr float kButtonHeight = 92;
constexpr float kHeadingRow = 44;
}  // namespace

engine::GameObject* SettingsRows::AddRow(const std::string& name, float height) {
  // Offsets run downwards from the content's top to the row's centre: a first row of 184 sits at
  // -92, a following one of 120 at -244.
  engine::GameObject* row = Node(content_, name, {0, -height_ - height / 2}, {kWidth, height});
  row->transform().anchorMin = row->transform().anchorMax = {0.5f, 1};
  height_ += height;
  content_->transform().sizeDelta.y = height_;
  switchRow_ = nullptr;
  return row;
}

void SettingsRows::AddHeading(const std::string& name, const std::string& caption) {
  engine::GameObject* row = AddRow(name, kHeadingRow);
  AddText(row, name + "Text", Localized(caption), {0, 4}, {kWidth, 40}, {30, engine::Color::Hex(0x8a5a2b), 0});
  auto* rule = Node(row, name + "Rule", {0, -19}, {kWidth - 40, 3})->AddComponent<engine::Image>();
  rule->color = engine::Color::Hex(0xd9b98a);
  rule->raycastTarget = false;
}

engine::Button* SettingsRows::AddSwitch(const std::string& name, const std::string& sprite,
                                        const std::string& caption, const std::string& glyph) {
  // The second switch of a row takes its right half.
  const bool second = switchRow_ != nullptr;
  engine::GameObject* row = second ? switchRow_ : AddRow(name + "Row", kSwitchRow);
  // Set after AddRow, which has just cleared it.
  switchRow_ = second ? nullptr : row;
  // The halves are centred at -140 and 140; in the left one the button lands at -220 and the
  // caption at -80.
  const float x = second ? kWidth / 4 : -kWidth / 4;
  engine::Button* button = AddButton(row, name, sprite, {x - 80, 0}, {104, 108}, glyph, 44);
  AddText(row, name + "Caption", Localized(caption), {x + 60, 0}, {170, 96},
          {30, kTextDark, 0, engine::HAlign::Left});
  return button;
}

engine::Button* SettingsRows::AddWideButton(const std::string& name, const std::string& colour,
                                            const std::string& caption) {
  engine::GameObject* row = AddRow(name + "Row", kButtonRow);
  engine::Button* button = kit::AddWideButton(row, name, colour, {0, 0}, kWidth - 40, Localized(caption));
  button->gameObject()->transform().sizeDelta.y = kButtonHeight;
  // The button must have a child named "caption" that carries a Text.
  engine::GameObject* label = button->gameObject()->Find("caption");
  label->transform().sizeDelta.y = kButtonHeight - 20;
  label->GetComponent<engine::Text>()->fontSize = 34;
  return button;
}

}  // namespace game
