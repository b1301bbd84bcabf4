/*
 * Assembles dialogs from nested pieces: a full-screen layer, a card on it, then ribbon, texts and
 * buttons on the card. Layers start inactive, and ShowLayer and HideLayer switch them with tweens
 * that may interrupt each other. Both rely on what the builders set up, namely the FadingPanel on
 * the layer and the card as its first child.
 */
#include "game/platform/Widgets.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/SceneKit.h"

namespace game::platform {

using namespace engine;

// The full-size image gives the layer a surface that catches the pointer, and the FadingPanel is
// the switch with which showing and hiding turn that on and off.
GameObject* AddLayer(GameObject* canvas, const std::string& name, Color dim) {
  GameObject* layer = canvas->AddChild(name);
  layer->transform().StretchToParent();
  auto* backdrop = layer->AddComponent<Image>();
  backdrop->color = dim;
  layer->AddComponent<FadingPanel>();
  layer->SetActive(false);
  return layer;
}

Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 position,
                Vec2 size) {
  return kit::AddImage(parent, name, sprite, position, size);
}

Text* AddText(GameObject* parent, const std::string& name, const std::string& textId, Vec2 position,
              Vec2 size, float fontSize, Color color) {
  return kit::AddText(parent, name, kit::Localized(textId), position, size, {fontSize, color, 0});
}

Button* AddIconButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 position,
                      Vec2 size, std::function<void()> onClick) {
  Button* button = kit::AddButton(parent, name, sprite, position, size);
  // The listener is registered with the button's own object as its owner.
  button->onClick.AddListener(button->gameObject(), std::move(onClick));
  return button;
}

Button* AddButton(GameObject* parent, const std::string& name, const std::string& sprite,
                  const std::string& captionId, Vec2 position, Vec2 size, std::function<void()> onClick) {
  Button* button = AddIconButton(parent, name, sprite, position, size, std::move(onClick));
  // Borders of the stretchable button pictures (left, bottom, right, top).
  Image* face = button->image();
  face->sliceLeft = 44;
  face->sliceBottom = 48;
  face->sliceRight = 44;
  face->sliceTop = 40;
  // The caption box is smaller than the button, 228 by 80 on one of 276 by 120, which keeps the
  // text off the borders.
  Text* label = AddText(button->gameObject(), "label", captionId, {0, 4}, {size.x - 48, size.y - 40}, 40,
                        Color::White());
  label->outlineWidth = 3;
  label->wrap = false;
  return button;
}

Dialog AddDialog(GameObject* canvas, const std::string& name, const std::string& cardName,
                 const std::string& titleId, float ribbonWidth) {
  GameObject* layer = AddLayer(canvas, name, Color::Hex(0x0c0816, 0.7f));
  // The card must stay the layer's first child, because ShowLayer scales child 0.
  GameObject* card = AddImage(layer, cardName, "ui/panel_medium", {0, 0})->gameObject();
  AddRibbon(card, titleId, {0, 290}, ribbonWidth);
  return {layer, card};
}

void AddRibbon(GameObject* parent, const std::string& titleId, Vec2 position, float width) {
  Image* ribbon = AddImage(parent, "ribbon", "ui/ribbon", position, {width, 120});
  // The title gets 120 less than the ribbon, 440 of the default 560, to stay clear of its ends.
  Text* text = AddText(ribbon->gameObject(), "title", titleId, {0, 6}, {width - 120, 70}, 42, Color::White());
  text->outlineWidth = 3;
  text->wrap = false;
}

void ShowLayer(GameObject* layer) {
  Engine& e = layer->engine();
  // A fade-out may still be running, and its end would deactivate the layer; it has to go before
  // the layer is shown again.
  e.tweens.Kill(layer);
  // Undoes the false that HideLayer leaves behind; without it a reopened dialog would let taps
  // through.
  if (auto* panel = layer->GetComponent<FadingPanel>()) panel->blocksRaycasts = true;
  layer->SetActive(true);
  layer->opacity = 0;
  e.tweens.Fade(layer, 1, 0.2f);
  if (layer->childCount() > 0) {
    GameObject* card = layer->GetChild(0);
    // The card's tween has the card as its target, so killing the layer's tweens does not cover
    // it.
    e.tweens.Kill(card);
    card->transform().localScale = {0.9f, 0.9f, 1};
    // OutBack overshoots full size slightly before settling at 1.
    e.tweens.Scale(card, 1, 0.25f).SetEase(Ease::OutBack);
  }
}

void HideLayer(GameObject* layer) {
  Engine& e = layer->engine();
  if (!layer->activeSelf()) return;
  e.tweens.Kill(layer);
  // Leaving layers let taps through at once, so a second tap cannot answer twice.
  if (auto* panel = layer->GetComponent<FadingPanel>()) panel->blocksRaycasts = false;
  // The layer stays active until the fade ends, so activeSelf() remains true for another 0.15
  // seconds.
  e.tweens.Fade(layer, 0, 0.15f).OnComplete([layer] { layer->SetActive(false); });
}

}  // namespace game::platform
