#pragma once
// Building blocks of the platform dialogs: parchment cards, captions and buttons laid out
// in canvas units with the game's art and interface texts, and the fade in/out every
// dialog uses. Captions are string ids of the interface texts and follow the language.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::platform {

inline constexpr engine::Color kInk = engine::Color::Hex(0x4a2e1a);  // text on parchment

// A full-screen layer that swallows the pointer, tinted `dim`; starts hidden.
engine::GameObject* AddLayer(engine::GameObject* canvas, const std::string& name, engine::Color dim);
// A picture at `position` (centre) at its native size or `size` when given.
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 position, engine::Vec2 size = {0, 0});
// A caption showing the string `textId` in a box of `size` centred at `position`.
engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& textId,
                      engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color = kInk);
// A stretched colour button ("ui/btn_green" ...) with a white caption; `onClick` on tap.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          const std::string& captionId, engine::Vec2 position, engine::Vec2 size,
                          std::function<void()> onClick);
// A picture button without caption (close, stars), drawn unstretched at `size`.
engine::Button* AddIconButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);
// A red ribbon with a title, as dialog header.
void AddRibbon(engine::GameObject* parent, const std::string& titleId, engine::Vec2 position,
               float width = 560);

// A dialog: a dimmed layer `name` (starts hidden) holding a parchment card `cardName` headed by
// the ribbon `titleId`.
struct Dialog {
  engine::GameObject* layer;
  engine::GameObject* card;
};
Dialog AddDialog(engine::GameObject* canvas, const std::string& name, const std::string& cardName,
                 const std::string& titleId, float ribbonWidth = 560);

// Shows a layer: activates it and fades it in while its first child settles from 0.9 scale.
void ShowLayer(engine::GameObject* layer);
// Fades a layer out and then deactivates it.
void HideLayer(engine::GameObject* layer);

}  // namespace game::platform
