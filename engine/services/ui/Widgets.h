#pragma once
// Building blocks of the service dialogs: parchment cards, captions and buttons laid out
// in canvas units, and the fade in/out every dialog uses.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Button;
class Image;
class Text;
}  // namespace engine

namespace engine::services::ui {

inline constexpr const char* kFont = "font/AsapBold";
inline constexpr Color kInk = Color::Hex(0x4a2e1a);  // text on parchment

// A full-screen layer that swallows the pointer, tinted `dim`; starts hidden.
GameObject* AddLayer(GameObject* canvas, const std::string& name, Color dim);
// A picture at `position` (centre) at its native size or `size` when given.
Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 position,
                Vec2 size = {0, 0});
// A caption in a box of `size` centred at `position`.
Text* AddText(GameObject* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
              float fontSize, Color color = kInk);
// A stretched colour button ("ui/btn_green" ...) with a white caption; `onClick` on tap.
Button* AddButton(GameObject* parent, const std::string& name, const std::string& sprite,
                  const std::string& caption, Vec2 position, Vec2 size, std::function<void()> onClick);
// A picture button without caption (close, stars), drawn unstretched at `size`.
Button* AddIconButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 position,
                      Vec2 size, std::function<void()> onClick);
// A red ribbon with a title, as dialog header.
void AddRibbon(GameObject* parent, const std::string& title, Vec2 position);

// Shows a layer: activates it and fades it in while its first child settles from 0.9 scale.
void ShowLayer(GameObject* layer);
// Fades a layer out and then deactivates it.
void HideLayer(GameObject* layer);

}  // namespace engine::services::ui
