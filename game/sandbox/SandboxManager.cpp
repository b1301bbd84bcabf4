// Creation, the shelf's data, board icons, coins, the paid buttons, the loader, the tip and
// the back key of the sandbox.
#include "game/database/ItemNames.h"
#include "game/sandbox/SandboxManager.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/parts/ItemCollection.h"
#include "game/sandbox/SandboxHelp.h"
#include "game/sandbox/SandboxIcon.h"
#include "game/sandbox/TriedPairs.h"

namespace game {
namespace {
// The label getters return references, so an index out of range needs an empty string that
// outlives the call.
const std::string kNone;

// Searches from the start after each erase, so a match formed by the joined ends goes too. `part`
// must not be empty: it would be found at 0 forever.
void RemoveAll(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
    text.erase(at, part.size());
}
}  // namespace

// The order matters: `lang` is needed for the display names, LoadCollectedIcons sets the
// currentIcon that LoadIcons prints, and UpdateCoins ends in UpdateButtons, which compares
// currentIcon with the iconsCount set by LoadIcons.
void SandboxManager::Awake() {
  if (!RegisterNeedingBoot("sandbox")) return;
  BootScene* boot = BootScene::Instance();
  lang = boot->DBGetLanguage();
  EnsureTriedPairsTable(*boot);
  for (const ConnectionsSandbox& c : boot->DBGetConnectionsSandbox()) {
    // The two lists run in parallel: CheckConnection finds a pair's index in one and reads the
    // result at the same index in the other.
    dbConnections.push_back(c.Connection);
    dbResult.push_back(c.Result);
  }
  LoadCollectedIcons();
  LoadIcons();
  UpdateCoins();
  // Progress to the next pig is rebuilt from the total: 23 discovered items give connected = 3 and
  // a slider target of 0.3.
  connected = currentIcon % 10;
  sliderValue = static_cast<float>(connected) / 10.f;
  // On the first visit the help says it all; the tip waits for another visit.
  if (currentIcon == 5 && SandboxHelpSeen(*boot)) Invoke(&SandboxManager::ShowTip, 2.f);
  boot->LogScreenView("sandbox");
  boot->RequestRewarded(false);
}

// Tween callbacks and pending invokes hold this controller, as the one ShowResult gives
// DropPanelIn does, so they are stopped with the scene.
void SandboxManager::TearDown() {
  engine().tweens.KillSceneTweens();
  CancelInvoke();
}

void SandboxManager::LoadCollectedIcons() {
  BootScene* boot = BootScene::Instance();
  dbCollectedLabel.clear();
  dbCollectedLabelLang.clear();
  currentIcon = boot->DBGetSandboxCollectedCount();
  if (txtDone) txtDone->text = std::to_string(currentIcon);
  for (const StartIconsSandbox& item : boot->DBGetSandboxStartIconsCollected()) {
    dbCollectedLabel.push_back(item.Label);
    dbCollectedLabelLang.push_back(game::DisplayName(item, lang));
  }
  // Two items share a column, rounded up: 5 items need 3 columns.
  if (scrollViewBottom) scrollViewBottom->SetCount((currentIcon + 1) / 2);
}

void SandboxManager::LoadIcons() {
  BootScene* boot = BootScene::Instance();
  dbLabel.clear();
  dbLabelLang.clear();
  if (txtDone) txtDone->text = std::to_string(currentIcon);
  iconsCount = boot->DBGetSandboxCount();
  if (txtAll) txtAll->text = std::to_string(iconsCount);
  for (const StartIconsSandbox& item : boot->DBGetSandboxStartIcons()) {
    dbLabel.push_back(item.Label);
    dbLabelLang.push_back(game::DisplayName(item, lang));
  }
}

const std::string& SandboxManager::GetCollectedIconLabel(int i) const {
  return i >= 0 && i < static_cast<int>(dbCollectedLabel.size()) ? dbCollectedLabel[i] : kNone;
}

const std::string& SandboxManager::GetCollectedIconLabelLang(int i) const {
  return i >= 0 && i < static_cast<int>(dbCollectedLabelLang.size()) ? dbCollectedLabelLang[i] : kNone;
}

// Searches all items, not just the discovered ones, so hints can name a result the player has yet
// to find.
std::string SandboxManager::DisplayName(const std::string& label) const {
  auto it = std::find(dbLabel.begin(), dbLabel.end(), label);
  if (it == dbLabel.end()) return "";
  return dbLabelLang[static_cast<size_t>(it - dbLabel.begin())];
}

// Builds the icon from the prefab, adding the collider, body and SandboxIcon only where the prefab
// lacks them. Returns null without a prefab or board.
engine::GameObject* SandboxManager::CreateIcon(const std::string& name, engine::Vec2 position) {
  if (!itemPrefab || !board) return nullptr;
  std::string label = name;
  RemoveAll(label, "scroll_");
  engine::GameObject* icon = engine().Instantiate(itemPrefab.get(), nullptr);
  engine::Transform& t = icon->transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = {100, 140};
  auto* collider = icon->GetComponent<engine::CircleCollider2D>();
  if (!collider) collider = icon->AddComponent<engine::CircleCollider2D>();
  collider->isTrigger = true;
  collider->radius = 30;
  collider->offset = {0, 18};
  auto* body = icon->GetComponent<engine::Rigidbody2D>();
  if (!body) body = icon->AddComponent<engine::Rigidbody2D>();
  body->bodyType = engine::RigidbodyType2D::Kinematic;
  body->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
  body->gravityScale = 0;
  icon->SetParent(board->gameObject(), false);
  icon->name = label;
  // The component starts selected, so a new icon can report contacts for its first moments without
  // being dropped; OnMissedPair tells these from the player's own drops.
  if (!icon->GetComponent<SandboxIcon>()) icon->AddComponent<SandboxIcon>();
  t.localScale = {1, 1, 1};
  icon->SetActive(true);
  // Placed in world space only after parenting and scaling, so the board's own position does not
  // shift the icon.
  t.SetPosition({position.x, position.y, 0});
  if (ItemCollection* view = FindItemView(icon)) {
    view->ShowPicture(label, true);
    view->ShowName(DisplayName(label));
  }
  return icon;
}

void SandboxManager::PlaySound(const std::string& clip) {
  engine().audio.PlayOneShot(clip);
}

void SandboxManager::UpdateCoins() {
  if (!coinCounter) return;
  coinCounter->Show(BootScene::Instance()->DBGetCoins());
  UpdateButtons();
}

void SandboxManager::SetButtonEnabled(engine::Button* button, bool enabled) {
  if (!button) return;
  button->disabledOpacity = 0.4f;
  button->SetInteractable(enabled);
  button->RefreshLook();
}

// The balance decides first (70 enables the hint, 69 does not); a complete collection then
// overrides it and disables both buttons, as nothing is left to hint at.
void SandboxManager::UpdateButtons() {
  int balance = BootScene::Instance()->DBGetCoins();
  SetButtonEnabled(btnHint.get(), balance >= COINS_HINT);
  if (currentIcon == iconsCount) {
    SetButtonEnabled(btnHint.get(), false);
    SetButtonEnabled(btnBook.get(), false);
  }
}

// The slider only climbs here, 0.005 per frame, so one discovery (0.1) takes about 20 frames.
// Going back to 0 is done by CreateResultIcon.
void SandboxManager::Update() {
  if (!IsRegistered()) return;
  // The coin count-up runs in the coin counter, one coin per frame.
  if (slider && slider->value() < sliderValue) slider->SetValue(slider->value() + 0.005f);
  UpdateBackKey();
  FeelMissedPairAfterContacts();
}

void SandboxManager::UpdateBackKey() {
  // Reading the flag also clears it, so one press toggles the exit panel once, and a press that
  // cannot be used is dropped rather than kept for later.
  if (!std::exchange(backKeyDown_, false)) return;
  if (engine().application.platform != engine::Platform::Android || !canvasExit) return;
  TogglePanel(canvasExit.get());
}

void SandboxManager::ShowLoader(float time) {
  if (canvasLoader) canvasLoader->Show(time);
}

engine::Routine SandboxManager::CloseLoader(float time) {
  co_await engine::WaitForSeconds(time);
  if (canvasLoader) canvasLoader->Hide();
}

// The panel stays for `stay` seconds counted from the call, its way in included, then fades for
// 0.5 s: with kPanelShownFor = 4 it is gone after 4.5 s.
void SandboxManager::DropPanelIn(engine::FadingPanel* panel, float stay, std::function<void()> gone) {
  if (!panel) return;
  engine::GameObject* p = panel->gameObject();
  engine::TweenManager& tweens = engine().tweens;
  p->SetActive(true);
  BringPopupIn(p, kPanelAboveY, kPanelShownY, 1.f, engine::Ease::InOutBounce);
  auto fade = tweens.Fade(p, 0, 0.5f).SetDelay(stay);
  // Tied to the fade and not to the move, because reduced motion skips the move and `gone` must
  // still run.
  if (gone) fade.OnComplete(std::move(gone));
  if (!engine().motion.reduced) tweens.LocalMoveY(p, kPanelGoneY, 0.5f).SetDelay(stay);
}

void SandboxManager::ShowTip() { DropPanelIn(canvasTip.get(), kPanelShownFor); }

void SandboxManager::ShowAnimationCoin() {
  if (coinCounter) coinCounter->ShowAnimationCoin();
}

}  // namespace game
