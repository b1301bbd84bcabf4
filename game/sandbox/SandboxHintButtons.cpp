/*
 * Connects three buttons to SandboxManager: one asks for any hint, one for the pair held in its
 * own cell, and one closes the hint panel. The manager is looked up at each click, and a click
 * without one buys nothing.
 */
#include "game/sandbox/SandboxHintButtons.h"

#include "engine/core/GameObject.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/sandbox/SandboxManager.h"

namespace game {

void ButtonSandboxHint::Start() {
  btn = gameObject()->GetComponent<engine::Button>();
  if (!btn) return;
  btn->onClick.AddListener(this, [] {
    if (SandboxManager* manager = SandboxManager::Instance()) manager->ShowHint("");
  });
}

void ButtonHintBook::Start() {
  btn = gameObject()->GetComponent<engine::Button>();
  if (btn) btn->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonHintBook::OnClick() {
  SandboxManager* manager = SandboxManager::Instance();
  // Checked before ShowHint, whose own limit is lower: a balance of 80 covers COINS_HINT (70) but
  // not a book cell (100).
  if (!manager || BootScene::Instance()->DBGetCoins() < SandboxManager::COINS_BOOK) return;
  engine::Text* pair = label();
  manager->ShowHint(pair ? pair->text : std::string());
  HidePanel(book.get());
}

void ButtonHideHint::Start() {
  if (btn) btn->onClick.AddListener(this, [this] { HideCanvas(); });
}

void ButtonHideHint::HideCanvas() {
  HidePanel(canvas.get());
  if (SandboxManager* manager = SandboxManager::Instance()) manager->UpdateButtons();
}

}  // namespace game
