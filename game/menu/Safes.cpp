/*
 * Follows a safe from its map pin to its coins: a reached pin shows the code, the keypad takes
 * four digits, and a right code opens the safe and leads to the claim panel. The keys share one
 * text, and its length is also the lock: at four digits further taps are ignored until the judging
 * clears it. The key that completed the code runs the judging as a routine that stops with the
 * keypad, so OnDisable finishes what it left undone.
 */
#include "game/menu/Safes.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/kit/PanelFade.h"
#include "game/kit/Sounds.h"
#include "game/menu/CodeSlots.h"
#include "game/menu/MenuManager.h"
#include "game/parts/Shake.h"

namespace game {
namespace {

constexpr int kCodeDigits = 4;

}  // namespace

void CanvasCode::OnEnable() {
  if (BootScene* boot = BootScene::Instance(); boot && code) code->text = std::to_string(boot->DBGetCode(id));
}

void ButtonSafePin::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
}

// The current level is not finished yet, hence the minus one. With an unlock level of 5, a current
// level of 6 gives 5 >= 5 and the pin is reached; a current level of 5 gives 4 and it is not. A
// negative world counts as not reached.
bool ButtonSafePin::IsReached() const {
  BootScene* boot = BootScene::Instance();
  if (!boot || boot->world < 0) return false;
  return boot->DBGetCurrentLevel() - 1 >= boot->DBGetSafeUnlockLevel(id);
}

void ButtonSafePin::OnEnable() {
  if (engine::Button* b = ButtonOf(this, btn); b && IsReached())
    if (engine::Image* image = b->image()) image->sprite = "safe/pinezka_green";
}

void ButtonSafePin::OnClick() {
  if (!IsReached() || !canvas) return;
  // The panel shows the code of the safe whose pin opened it.
  if (auto* display = canvas->gameObject()->GetComponentInChildren<CanvasCode>(true)) display->id = id;
  // Shown only after the id is set, because CanvasCode reads its id in OnEnable.
  ShowPanel(canvas.get());
}

void ButtonSafeCode::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) {
    b->onClick.AddListener(this, [this] { OnClick(); });
    b->announcesTap = false;  // a key clicks like a key
  }
}

void ButtonSafeCode::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!codeText || !boot) return;
  std::string text = codeText->text;
  if (text.size() >= kCodeDigits) return;  // a result is pending
  engine().audio.PlayOneShot(kSoundKey);
  text += gameObject()->name;
  codeText->text = text;
  if (text.size() < kCodeDigits) return;
  // The typed text is read as a plain number, so leading zeros drop out: "0427" is checked as 427.
  int code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  int id = boot->DBCheckCode(code);
  MenuManager* menu = MenuManager::Instance();
  // A right code that could not be stored opened nothing: it is judged as a wrong one.
  if (id >= 1 && menu && menu->OnSafeOpened(id)) {
    // Set before the routine starts, so that closing the keypad during the wait still leads to the
    // claim.
    judging_ = Judging::Right;
    engine().audio.PlayOneShot(kSoundCodeRight);
    StartCoroutine(RightCode());
  } else {
    judging_ = Judging::Wrong;
    StartCoroutine(WrongCode());
  }
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateSafeButton();
}

void ButtonSafeCode::OnDisable() {
  // A keypad closed mid-shake opens again at rest.
  if (view) engine().tweens.Kill(view.get(), true);
  // The judging's routine stops with the keypad; what it was to do is done now.
  const Judging was = std::exchange(judging_, Judging::None);
  if (was == Judging::None) return;
  // Text left at four digits would keep every key locked when the keypad opens again.
  if (codeText) codeText->text.clear();
  if (was == Judging::Right)
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowClaimSoon(canvasClaim.get());
}

engine::Routine ButtonSafeCode::RightCode() {
  co_await engine::WaitForSeconds(kRightWait);
  // Reset before the panel hides: hiding it disables this key, and OnDisable would otherwise ask
  // for the claim a second time.
  judging_ = Judging::None;
  if (codeText) codeText->text.clear();
  HidePanel(parentView.get());
  engine().audio.PlayOneShot(kSoundSafeOpen);
  ShowPanel(canvasClaim.get());
}

engine::Routine ButtonSafeCode::WrongCode() {
  co_await engine::WaitForSeconds(kRightWait);
  ShakeSideways(view.get(), view.get(), kShakeDistance * engine::Canvas::kUnitsPerWorldUnit, kShakeTime);
  if (codeText)
    if (auto* slots = codeText->gameObject()->GetComponent<CodeSlots>()) slots->ShowWrong();
  engine().audio.PlayOneShot(kSoundWrong);
  // Waits out the remaining 0.7 - 0.6 = 0.1 s, so the digits clear while the 0.4 s shake is still
  // running.
  co_await engine::WaitForSeconds(kWrongWait - kRightWait);
  judging_ = Judging::None;
  if (codeText) codeText->text.clear();
}

void ButtonSafeDelete::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonSafeDelete::OnClick() {
  if (!codeText) return;
  std::string& text = codeText->text;
  if (text.empty() || text.size() >= kCodeDigits) return;
  text.pop_back();
  engine().audio.PlayOneShot(kSoundKey);
}

void ButtonSafeClaim::Start() {
  if (engine::Button* b = ButtonOf(this, btn))
    b->onClick.AddListener(this, [] {
      if (MenuManager* menu = MenuManager::Instance()) menu->OnSafeEarned();
    });
}

void ClaimLight::OnEnable() {
  if (!lightEffect) return;
  engine::GameObject* o = lightEffect->gameObject();
  engine().tweens.Kill(o);
  // The swing repeats without end, 2 s each way, so it stops only when killed; OnDisable does
  // that.
  if (!engine().motion.reduced) engine().tweens.RotateZ(o, 90, 2).SetLoops(-1, engine::LoopType::Yoyo);
}

void ClaimLight::OnDisable() {
  if (lightEffect) engine().tweens.Kill(lightEffect->gameObject());
}

}  // namespace game
