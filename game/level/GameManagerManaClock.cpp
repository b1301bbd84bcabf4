// Mana over time: tries come back one by one while the level has spent some, and the clock
// of a level that ran out is stored so it keeps counting while the game is closed.
#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/kit/SceneKit.h"
#include "game/level/GameManager.h"

namespace game {
namespace {
void ShowText(engine::Text* text, bool shown) {
  if (text && text->gameObject()->activeSelf() != shown) text->gameObject()->SetActive(shown);
}
}  // namespace

void GameManager::SpendManaOnClock() {
  if (iconsToEnd <= 0 || moves <= 0) return;
  if (!manaClock_)
    manaClock_ = ManaClock{moves, engine().clock.Now()};
  else
    manaClock_->spent = moves;
  if (manaStoredOut_) WriteManaClock(*BootScene::Instance(), level, *manaClock_);
}

void GameManager::ResumeManaClock() {
  BootScene* boot = BootScene::Instance();
  if (!manaStoredOut_) {
    // Refilled, or never run out: a clock left behind would give tries to a later run out.
    ClearManaClock(*boot, level);
    return;
  }
  const int64_t now = engine().clock.Now();
  // A level stored as run out before its clock was kept starts waiting now.
  ManaClock stored = ReadManaClock(*boot, level).value_or(ManaClock{mana, now});
  if (stored.spent > mana) stored.spent = mana;
  manaClock_ = stored;
  moves = stored.spent;
  ApplyManaClock(AdvanceManaClock(stored, mana, now));
  if (!manaClock_) return;  // full again
  // The level opens showing what is left, not draining down to it.
  toSlider = 1.f - static_cast<float>(moves) / static_cast<float>(mana);
  if (slider) slider->SetValueWithoutNotify(toSlider);
  if (toSlider > 0.05f) ClosePanelNow(manaCanvas.get());
}

void GameManager::UpdateManaClock() {
  if (manaClock_) {
    ManaClock now = AdvanceManaClock(*manaClock_, mana, engine().clock.Now());
    if (!(now == *manaClock_)) ApplyManaClock(now);
  }
  ShowManaCountdown();
}

void GameManager::ApplyManaClock(const ManaClock& clock) {
  if (clock.spent <= 0) {
    manaClock_.reset();
    RefillMana();
    return;
  }
  const bool triesBack = clock.spent < moves;
  manaClock_ = clock;
  moves = clock.spent;
  if (manaStoredOut_) WriteManaClock(*BootScene::Instance(), level, clock);
  if (!triesBack) return;
  toSlider = 1.f - static_cast<float>(moves) / static_cast<float>(mana);
  if (!slider) return;
  // The slider only drains by itself; a try coming back lifts it at once.
  if (slider->value() < toSlider) slider->SetValueWithoutNotify(toSlider);
  if (sliderImage && toSlider >= 0.5f) sliderImage->color = sliderColor;
  if (toSlider > 0.05f && manaCanvas && manaCanvas->gameObject()->activeSelf()) HidePanel(manaCanvas.get());
}

void GameManager::ShowManaCountdown() {
  const bool counting = manaClock_ && iconsToEnd > 0;
  ShowText(textNextTry.get(), counting);
  ShowText(textManaNextTry.get(), counting);
  if (!counting) return;
  std::string left = FormatCountdown(SecondsToNextTry(*manaClock_, mana, engine().clock.Now()));
  if (left == shownCountdown_) return;
  shownCountdown_ = left;
  for (engine::Text* text : {textNextTry.get(), textManaNextTry.get()})
    if (text) kit::Localize(text, "nextTryIn", {left});
}

}  // namespace game
