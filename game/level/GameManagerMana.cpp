// Moves and mana: wrong tries drain the slider; the out-of-mana panel and its refill.
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/level/GameManager.h"

namespace game {
namespace {
const engine::Color kManaYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kManaRed{1, 0, 0, 1};
constexpr float kDrainPerFrame = 0.004f;
constexpr float kBlendStep = 0.06f;
}  // namespace

void GameManager::UpdateMoves() {
  if (iconsToEnd > 0) ++moves;
  // Every level has a recipe, so the budget is never 0; bad data leaves the slider full.
  toSlider = mana > 0 ? 1.f - static_cast<float>(moves) / static_cast<float>(mana) : 1.f;
}

void GameManager::UpdateMana() {
  if (!slider) return;
  float value = slider->value();
  if (value > toSlider) {
    value -= kDrainPerFrame;
    slider->SetValueWithoutNotify(value);
    value = slider->value();
  }
  if (value <= toSlider) toSlider = value;
  engine::Color fill = sliderImage ? sliderImage->color : sliderColor;
  if (value < 0.5f) {
    fill = engine::Lerp(sliderColor, kManaYellow, engine::Clamp01(sliderYellowTimer));
    sliderYellowTimer += kBlendStep;
  }
  if (static_cast<double>(value) < 0.2) {
    fill = engine::Lerp(sliderColor, kManaRed, engine::Clamp01(sliderRedTimer));
    sliderRedTimer += kBlendStep;
  }
  if (sliderImage) sliderImage->color = fill;
  if (static_cast<double>(value) <= 0.05 && manaCanvas && !manaCanvas->gameObject()->activeSelf()) ShowMana();
}

void GameManager::ShowMana() {
  ShowPanel(manaCanvas.get());
  BootScene::Instance()->DBSetMana(0, level);
  manaStoredOut_ = true;
  if (manaClock_) WriteManaClock(*BootScene::Instance(), level, *manaClock_);
}

void GameManager::OnBuyMana() {
  // The balance never goes below zero for a refill.
  if (BootScene::Instance()->DBGetCoins() < COINS_MANA) return;
  BootScene::Instance()->DBSetCoins(-COINS_MANA);
  RefillMana();
}

void GameManager::RefillMana() {
  if (sliderImage) sliderImage->color = sliderColor;
  toSlider = 1;
  if (slider) slider->SetValueWithoutNotify(1);
  moves = 0;
  UpdateCoins();
  UpdateMana();
  ClosePanelNow(manaCanvas.get());
  BootScene::Instance()->DBSetMana(1, level);
  manaClock_.reset();
  if (manaStoredOut_) ClearManaClock(*BootScene::Instance(), level);
  manaStoredOut_ = false;
}

}  // namespace game
