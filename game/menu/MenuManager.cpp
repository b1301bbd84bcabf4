// Creation, start and frame loop of the menu; world selection, maps and progress bars.
#include "game/menu/MenuManager.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/kit/Sounds.h"

namespace game {
namespace {

constexpr float kSandboxLockedOpacity = 0.6f;
constexpr float kSoundOffOpacity = 0.3f;
constexpr float kMapFadeIn = 0.15f;

// Accepts null, so controls a scene leaves unset are skipped.
void SetShown(engine::Behaviour* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// Without a successful registration nothing is set up, and Start and Update return early on the
// same condition, as they rely on BootScene being there.
void MenuManager::Awake() {
  if (!RegisterNeedingBoot("menu")) return;
  BootScene* boot = BootScene::Instance();
  if (coinCounter) {
    coinCounter->clearTargetWhenDone = false;  // a second claim counts to the same balance
    coinCounter->Show(boot->DBGetCoins());
  }
  if (canvasLoader) canvasLoader->Hide();
  if (engine::Image* image = sound ? sound->image() : nullptr)
    image->color = {1, 1, 1, boot->DBGetSound() ? 1.f : kSoundOffOpacity};
  ShowStoredLanguage(languageMarks, boot->DBGetLanguage());
  boot->LogScreenView("menu");
  if (IsSandboxOpen()) {
    SetShown(unlockSandbox.get(), false);
    if (canvasSandbox) canvasSandbox->SetOpacity(1);
  } else if (canvasSandbox) {
    // Only dims it; ButtonMenuSandbox checks IsSandboxOpen itself on each tap.
    canvasSandbox->SetOpacity(kSandboxLockedOpacity);
  }
}

void MenuManager::Start() {
  if (!IsRegistered()) return;
  BootScene* boot = BootScene::Instance();
  // Puts each map back where SetScrollViewPosition stored it, by the same index.
  for (size_t i = 0; i < scrollRect.size(); ++i)
    if (scrollRect[i])
      scrollRect[i]->SetVerticalNormalizedPosition(boot->GetScrollViewPosition(static_cast<int>(i)));
  // A negative world means the world selection; otherwise the menu reopens on the map of the world
  // last chosen.
  if (boot->world < 0) {
    SetShown(btnSettings.get(), true);
    SetShown(btnBack.get(), false);
  } else {
    ShowMap(boot->world);
  }
  UpdateSafeButton();
  SetProgresBar();
  // A first visit has no ad loaded yet (the level and the sandbox ask for theirs): without one
  // the menu's offer would stay switched off.
  if (!boot->rewardedAd || !boot->rewardedAd->CanShowAd()) boot->RequestRewarded(false);
}

void MenuManager::Update() {
  if (!IsRegistered()) return;
  UpdateBackKey();  // the shared counter counts up on its own
}

// One world is enough, but its finished levels must exceed kSandboxLevels; reaching exactly that
// number keeps the sandbox locked.
bool MenuManager::IsSandboxOpen() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return false;
  for (int w = 0; w < boot->WorldCount(); ++w)
    if (boot->DBGetLevelDoneCount(w) > kSandboxLevels) return true;
  return false;
}

// Changes the button only when the safe count is zero; it does not switch a disabled button back
// on.
void MenuManager::UpdateSafeButton() {
  BootScene* boot = BootScene::Instance();
  if (!btnSafe || boot->DBGetSafeCount() != 0) return;
  btnSafe->SetInteractable(false);
  if (auto* image = btnSafe->gameObject()->GetComponentInChildren<engine::Image>(true))
    image->sprite = "safe/icon_safe02";
}

void MenuManager::SetProgresBar() {
  BootScene* boot = BootScene::Instance();
  const int worlds = boot->WorldCount();
  // Runs to the longer of the two lists, so each is checked for its own size below. Indices past
  // the last world show the sandbox: with 3 worlds, k = 3 takes the collected count.
  for (int k = 0; k < static_cast<int>(std::max(worldStats.size(), worldBar.size())); ++k) {
    const bool isWorld = k < worlds;
    int done = isWorld ? boot->DBGetLevelDoneCount(k) : boot->DBGetSandboxCollectedCount();
    int count = isWorld ? boot->DBGetLevelCount(k) : boot->DBGetSandboxCount();
    // A count of zero gives an empty share instead of a division by zero. With 5 of 20 done the
    // bar is a quarter of kBarFull wide, but never narrower than kBarMin.
    float share = count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0.f;
    if (k < static_cast<int>(worldBar.size()) && worldBar[k])
      worldBar[k]->size = engine::Vec2{std::max(share * kBarFull, kBarMin), kBarMin} * barScale;
    if (k < static_cast<int>(worldStats.size()) && worldStats[k]) {
      if (isWorld) {  // read again for the text, as the counts may have moved meanwhile
        done = boot->DBGetLevelDoneCount(k);
        count = boot->DBGetLevelCount(k);
      }
      worldStats[k]->text = std::to_string(done) + "/" + std::to_string(count);
    }
  }
}

void MenuManager::SetScrollViewPosition() {
  BootScene* boot = BootScene::Instance();
  for (size_t i = 0; i < scrollRect.size(); ++i)
    if (scrollRect[i])
      boot->SetScrollViewPosition(scrollRect[i]->verticalNormalizedPosition(), static_cast<int>(i));
}

// Also false for a world whose list entry is unset, so callers may index scrollRect and use the
// result without further checks.
bool MenuManager::IsMap(int world) const {
  return world >= 0 && world < static_cast<int>(scrollRect.size()) && scrollRect[world];
}

void MenuManager::ShowMap(int world) {
  if (canvasMenu) canvasMenu->gameObject()->SetActive(false);
  SetShown(btnSettings.get(), false);
  SetShown(btnBack.get(), true);
  // Hides every map first, so at most one shows; an unknown world ends here with only the back
  // button switched on.
  for (auto& map : scrollRect) SetShown(map.get(), false);
  if (!IsMap(world)) return;
  engine::GameObject* map = scrollRect[world]->gameObject();
  // Made transparent before it is activated, so it does not appear at full strength ahead of the
  // fade. Killing the object's tweens keeps an unfinished fade from competing with the new one.
  map->opacity = 0;
  map->SetActive(true);  // builds the map
  engine().tweens.Kill(map);
  engine().tweens.Fade(map, 1, kMapFadeIn);
}

void MenuManager::ScrollToCurrentLevel() {
  BootScene* boot = BootScene::Instance();
  int world = boot->world;
  if (!IsMap(world)) return;
  engine::ScrollView* map = scrollRect[world].get();
  // Limits a current level beyond the last to the last pin: 21 with 20 levels scrolls to 20. Pins
  // are found by name, the same number ButtonMenu reads.
  int level = std::min(boot->DBGetCurrentLevel(), boot->DBGetLevelsCount());
  engine::GameObject* content = map->content();
  if (engine::GameObject* pin = content ? content->Find(std::to_string(level)) : nullptr)
    map->ScrollToChild(pin);
}

void MenuManager::ShowWorldSelection() {
  if (leaving) return;
  // Start and UpdateBackKey take -1 as the sign that the world selection is showing.
  BootScene::Instance()->world = -1;
  for (auto& map : scrollRect) SetShown(map.get(), false);
  if (canvasMenu) {
    canvasMenu->gameObject()->SetActive(true);
    canvasMenu->SetOpacity(1);
  }
  SetShown(btnSettings.get(), true);
  SetShown(btnBack.get(), false);
}

void MenuManager::UpdateBackKey() {
  // The exchange consumes the key press even while leaving, so it cannot take effect in a later
  // frame.
  if (!std::exchange(backKeyDown_, false) || leaving) return;
  if (engine().application.platform != engine::Platform::Android) return;
  // One press undoes one layer: the settings panel closes first, then a map returns to the world
  // selection, and only from there does the application quit.
  if (canvasSettings && canvasSettings->gameObject()->activeSelf()) {
    canvasSettings->gameObject()->SetActive(false);
    canvasSettings->SetOpacity(0);
  } else if (BootScene::Instance()->world < 0) {
    engine().application.Quit();
  } else {
    ShowWorldSelection();
  }
}

void MenuManager::ShowAnimation() {
  if (coinCounter) coinCounter->ShowAnimationCoin();
}

void MenuManager::HideAnimation() {
  if (coinCounter) coinCounter->HideAnimationCoin();
}

// Ends a running count at its target at once, so that a new count does not start from a
// half-counted figure.
void MenuManager::FinishCountUp() {
  if (!coinCounter || !coinCounter->playCoinsAnim) return;
  coinCounter->playCoinsAnim = false;
  coinCounter->Show(coinCounter->newCoins);
}

void MenuManager::GrantCoins(int amount) {
  FinishCountUp();
  if (coinCounter) coinCounter->Grant(amount);
}

bool MenuManager::OnSafeOpened(int id) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return false;
  // The amount is what AddCoins really adds to the balance, not COIN_SAFE taken as given; if it is
  // zero, only the safe's code is marked done.
  const int amount = AddCoins(boot->DBGetCoins(), COIN_SAFE) - boot->DBGetCoins();
  // Opened without its coins (or paid without being opened) by a kill in between, a safe
  // would lose them, or pay them twice.
  if (!boot->InOneTransaction([&] {
        boot->DBSetCodeDone(id);
        if (amount != 0) boot->DBSetCoins(amount);
      }))
    return false;
  // Queued only after the transaction succeeded, so OnSafeEarned never counts up coins that were
  // not stored.
  unclaimedSafeCoins.push_back(amount);
  return true;
}

void MenuManager::OnSafeEarned() {
  BootScene* boot = BootScene::Instance();
  if (unclaimedSafeCoins.empty() || !boot) return;  // every safe's coins were counted up already
  int unclaimed = 0;
  // Summed before the front entry is removed, because the stored balance includes this safe's
  // coins as well as those still waiting.
  for (int coins : unclaimedSafeCoins) unclaimed = AddCoins(unclaimed, coins);
  const int amount = unclaimedSafeCoins.front();
  unclaimedSafeCoins.erase(unclaimedSafeCoins.begin());
  FinishCountUp();
  // The stored balance holds the coins already; the display counts up to them.
  const int shown = AddCoins(boot->DBGetCoins(), -unclaimed);
  // With 150 stored and 20 and 30 unclaimed, the first claim counts from 100 to 120 and the next
  // from 120 to 150.
  if (coinCounter) coinCounter->CountUp(shown, AddCoins(shown, amount));
}

// Keeps the panel until the invoked call picks it up. A second request before then replaces the
// first, and the later call finds the reference cleared and does nothing.
void MenuManager::ShowClaimSoon(engine::FadingPanel* claim) {
  pendingClaim_ = engine::Ref<engine::FadingPanel>(claim);
  Invoke(&MenuManager::ShowPendingClaim, 0);
}

void MenuManager::ShowPendingClaim() {
  if (engine::FadingPanel* claim = pendingClaim_.get()) {
    engine().audio.PlayOneShot(kSoundSafeOpen);
    ShowPanel(claim);
  }
  pendingClaim_ = {};
}

void MenuManager::ShowRewarded() {
  if (rewardedOffer) rewardedOffer->Offer();
}

void MenuManager::ShowLoader() {
  if (canvasLoader) canvasLoader->Show(2);
}

void MenuManager::OnRewardedEarned() { GrantCoins(COIN_AD); }

}  // namespace game
