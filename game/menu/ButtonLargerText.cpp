#include "game/menu/ButtonLargerText.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/boot/BootScene.h"
#include "game/boot/TextSize.h"

namespace game {

void ButtonLargerText::Start() {
  if (engine::Button* b = btn.get()) b->onClick.AddListener(this, [this] { OnClick(); });
  ShowStored();
}

void ButtonLargerText::OnClick() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  // From what is shown: a choice that could not be stored still holds for this run.
  bool on = engine().textScale <= 1.f;
  SetLargerText(engine(), boot->dbManager, on);
  Show(on);
}

void ButtonLargerText::Show(bool on) { ShowSwitch(btn.get(), on); }

void ButtonLargerText::ShowStored() { Show(engine().textScale > 1.f); }

}  // namespace game
