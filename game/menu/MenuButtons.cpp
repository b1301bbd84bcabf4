/*
 * Binds menu controls to the MenuManager: Start registers a tap, and the handler calls the manager
 * or loads a scene. The manager's `leaving` flag is shared by the handlers that change scene or
 * open a map, so once a scene load has begun, further taps on them do nothing.
 */
#include "game/menu/MenuButtons.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/kit/PanelFade.h"
#include "game/kit/Sounds.h"
#include "game/menu/MenuManager.h"

namespace game {
namespace {

template <class Action>
void OnTap(engine::Behaviour* owner, engine::Ref<engine::Button>& btn, Action action) {
  if (engine::Button* b = ButtonOf(owner, btn)) b->onClick.AddListener(owner, action);
}

}  // namespace

void ButtonWorld::Start() {
  OnTap(this, btn, [this] { OnClick(); });
}

void ButtonWorld::OnClick() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu || menu->leaving) return;
  // Set before the calls below because ScrollToCurrentLevel reads the world from BootScene; the
  // map must also be shown, and so built, before its pin can be found.
  BootScene::Instance()->world = world;
  menu->ShowReward();
  menu->ShowMap(world);
  menu->ScrollToCurrentLevel();
}

void ButtonMenuBack::Start() {
  OnTapController<MenuManager>(this, btn, [](MenuManager& menu) { menu.ShowWorldSelection(); });
}

void ButtonMenu::Start() {
  OnTap(this, btn, [this] { OnClick(); });
}

void ButtonMenu::OnClick() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  const std::string& name = gameObject()->name;
  int level = 0;
  // The whole name must be a number: "12" gives level 12, while "12a" stops early and an empty
  // name fails, and both are logged and ignored.
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
  if (error != std::errc() || end != name.data() + name.size()) {
    engine::LogError("level pin \"" + name + "\" is not named with a level number");
    return;
  }
  if (menu->leaving) return;
  // Raised before the load starts, so a second tap cannot start another. The scroll positions are
  // stored now for the menu's next Start to restore.
  menu->leaving = true;
  menu->SetScrollViewPosition();
  BootScene::Instance()->currentLevel = level;
  StartCoroutine(LoadLevel());
}

engine::Routine ButtonMenu::LoadLevel() {
  std::shared_ptr<engine::SceneLoad> load = engine().scenes.LoadSceneAsync(kSceneLevel);
  while (!load->isDone) co_await engine::WaitForSeconds(0.1f);
}

void ButtonMenuSandbox::Start() {
  OnTap(this, btn, [this] { OnClick(); });
}

void ButtonMenuSandbox::OnClick() {
  if (!MenuManager::IsSandboxOpen()) {
    StopAllCoroutines();  // a second tap shows the note for the full time again
    StartCoroutine(ShowLockedNote());
    return;
  }
  if (!engine().scenes.IsRegistered(kSceneSandbox)) {
    engine::LogInfo("the sandbox is not part of this build yet; the menu stays");
    return;
  }
  // The flag is raised only after the checks above, since a tap that loads nothing must leave the
  // menu usable.
  MenuManager* menu = MenuManager::Instance();
  if (menu && menu->leaving) return;
  if (menu) menu->leaving = true;
  if (loader) loader->Show(0.1f);
  engine().scenes.LoadSceneAsync(kSceneSandbox);
}

// Hides the note after the wait; a run left over from an earlier tap would hide it too soon, which
// is why OnClick stops it first.
engine::Routine ButtonMenuSandbox::ShowLockedNote() {
  ShowPanel(lockedNote.get());
  co_await engine::WaitForSeconds(kLockedNoteTime);
  HidePanel(lockedNote.get());
}

void ButtonMenuWatchAd::Start() {
  OnTapController<MenuManager>(this, btn, [](MenuManager& menu) { menu.ShowRewarded(); });
}

void ButtonClaim::Start() {
  OnTap(this, btn, [this] { Hide(); });
  if (btn) btn->announcesTap = false;  // the reward's own sound says it
}

// The reward check has already stored the coins, so this only plays the sound and starts the
// display's count-up.
void ButtonClaim::Hide() {
  engine().audio.PlayOneShot(kSoundReward);
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowAnimation();
}

}  // namespace game
