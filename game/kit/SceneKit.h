#pragma once
// Small builders for scene layouts: every scene is a tree of images, texts, buttons and
// panels placed in canvas units (720 x 1280 reference, origin at the centre, y up).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::kit {

// Warm palette shared by every screen.
inline constexpr engine::Color kTextLight = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color kTextDark = engine::Color::Hex(0x4a2c18);
inline constexpr engine::Color kOutline = engine::Color::Hex(0x2a1a3a);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffd54a);

// An empty object at `position` with a rectangle of `size`.
engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vec2 position = {},
                         engine::Vec2 size = {});
// An object stretched over its parent's rectangle.
engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name);
// A picture; a zero size takes the picture's own size.
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 position = {}, engine::Vec2 size = {});
// A plain colour layer over the whole parent (dimming, blockers).
engine::Image* AddShade(engine::GameObject* parent, const std::string& name, engine::Color color,
                        bool blocksPointer);

// The smallest size a text shrinks to before it wraps: still readable on a small phone.
inline constexpr float kReadableTextSize = 22;

struct TextLook {
  float size = 36;
  engine::Color color = kTextLight;
  float outline = 2.5f;
  engine::HAlign hAlign = engine::HAlign::Center;
  engine::VAlign vAlign = engine::VAlign::Middle;
  float minSize = kReadableTextSize;
};
engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& text,
                      engine::Vec2 position, engine::Vec2 size, TextLook look = {});

// A string id of the interface texts: a text built from one follows the selected language.
struct StringId {
  explicit StringId(std::string id) : key(std::move(id)) {}
  std::string key;
};
inline StringId Localized(std::string key) { return StringId(std::move(key)); }
// Keeps `text` showing the string `key` (its "{0}".. filled from `args`) in the selected
// language; returns `text`.
engine::Text* Localize(engine::Text* text, const std::string& key, std::vector<std::string> args = {});
// A text that shows the string `id` in the selected language.
engine::Text* AddText(engine::GameObject* parent, const std::string& name, const StringId& id,
                      engine::Vec2 position, engine::Vec2 size, TextLook look = {});
// Dark text on parchment.
inline TextLook OnParchment(float size = 34) { return {size, kTextDark, 0}; }

// A button drawn with `sprite`; `caption` (optional) is written across it.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size = {}, const std::string& caption = "",
                          float captionSize = 40);
// A wide nine-sliced button ("ui/btn_green" and the other colours).
engine::Button* AddWideButton(engine::GameObject* parent, const std::string& name, const std::string& colour,
                              engine::Vec2 position, float width, const std::string& caption);
// The same with a caption that follows the selected language.
engine::Button* AddWideButton(engine::GameObject* parent, const std::string& name, const std::string& colour,
                              engine::Vec2 position, float width, const StringId& caption);

// A fading panel over the whole parent, starting hidden (inactive, opacity 0) unless `shown`.
engine::FadingPanel* AddPanel(engine::GameObject* parent, const std::string& name, bool shown = false);
// A parchment dialog body (nine-sliced "ui/panel") centred at `position`.
engine::Image* AddParchment(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size);

}  // namespace game::kit
