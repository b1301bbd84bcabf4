#pragma once
// The controller of the menu: world selection and world maps, progress bars, the coin
// counter, the daily reward, the safes' claim and the menu's rewarded-ad offer.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/boot/RewardReceiver.h"
#include "game/boot/SceneController.h"
#include "game/menu/SettingsButtons.h"
#include "game/parts/CoinCounter.h"
#include "game/parts/LoaderOverlay.h"
#include "game/parts/RewardedOffer.h"

namespace game {

// Prices of the menu in coins, and what opens the sandbox.
struct MenuRules {
  static constexpr int COIN_AD = 50;
  static constexpr int COIN_SAFE = 100;
  // A world with more finished levels than this opens the sandbox.
  static constexpr int kSandboxLevels = 9;
  // The daily reward's coins by day of the streak (1..4).
  static constexpr std::array<int, 5> rewardReward{0, 50, 100, 150, 300};
};

// What the menu scene's builder wires: the objects and components the controller drives.
struct MenuView {
  // Bar widths in scene units: full and empty (the loader bar's two sizes).
  static constexpr float kBarFull = 3.36f;
  static constexpr float kBarMin = 0.28f;

  engine::Ref<engine::Text> textCoins;
  std::vector<engine::Ref<engine::ScrollView>> scrollRect;  // the maps, by world
  engine::Ref<engine::FadingPanel> canvasMenu;
  // Progress of each world, by world, then of the sandbox (the last entry).
  std::vector<engine::Ref<engine::Text>> worldStats;
  std::vector<engine::Ref<engine::SpriteRenderer>> worldBar;
  engine::Ref<LoaderOverlay> canvasLoader;
  engine::Ref<engine::FadingPanel> canvasSettings, canvasRewarded;
  engine::Ref<engine::Button> btnBack, btnSettings, btnSafe, sound;
  std::vector<LanguageMark> languageMarks;  // the settings panel's ticks, one per language
  std::array<engine::Ref<engine::Image>, 4> rewardCheckbox, rewardCoin;
  std::array<engine::Ref<engine::Text>, 4> rewardTextDay;
  engine::Ref<engine::Image> rewardBackground;
  engine::Ref<engine::Text> rewardCounter;
  engine::Ref<engine::LocalizedText>
      rewardNote;  // under the slots: come back tomorrow, or the streak is done
  // The shared parts: balance with its count-up and coin effect, the watch-an-ad offer.
  engine::Ref<CoinCounter> coinCounter;
  engine::Ref<RewardedOffer> rewardedOffer;
  engine::Ref<engine::Image> unlockSandbox;
  engine::Ref<engine::FadingPanel> canvasSandbox;
  // Drawing units per scene unit of the bars (128 on a canvas).
  float barScale = 1;
};

// What the menu's logic changes: the safes waiting for a claim and whether the menu is leaving.
struct MenuState {
  // The coins of each safe opened by its code (stored with the opening) that the claim has
  // not counted up yet, oldest first.
  std::vector<int> unclaimedSafeCoins;
  // A pin or the sandbox button has started loading another scene: the run state it set
  // (world, level) stays as it is, whatever the player taps or presses meanwhile.
  bool leaving = false;
};

class MenuManager : public SceneController<MenuManager>,
                    public MenuRules,
                    public MenuView,
                    public MenuState,
                    public RewardReceiver,
                    public engine::BackKeyHandler {
 public:
  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- world selection and maps ----
  void SetProgresBar();
  // Stores the vertical scroll position of each map in the run state.
  void SetScrollViewPosition();
  // Shows the map of `world` (hiding the others and the world selection).
  void ShowMap(int world);
  // Scrolls the shown map of the current world to its current level's pin.
  void ScrollToCurrentLevel();
  // Back to the world selection.
  void ShowWorldSelection();
  // True when some world has more than kSandboxLevels finished levels.
  static bool IsSandboxOpen();
  // The safe button no longer reacts once every safe is open.
  void UpdateSafeButton();

  // ---- coin counter (the shared CoinCounter holds coins, newCoins and playCoinsAnim) ----
  // Plays the coin effect and counts the shown balance up to the counter's newCoins.
  void ShowAnimation();
  // Hides the coin effect.
  void HideAnimation();

  // ---- daily reward ----
  // Starts the check (also started by every world card).
  void ShowReward();
  // Half a second later: grants the day's reward and shows the panel, resets a broken streak.
  engine::Routine CheckReward();
  // Marks the panel's day slots 0..day (and the chest on the fourth).
  void ShowRewardedDay(int day);

  // ---- safes ----
  // A right code: opens safe `id` and stores its COIN_SAFE coins in one step; the display
  // waits for the claim. False, with nothing stored, when the write failed.
  bool OnSafeOpened(int id);
  // The claim button: counts up the coins of the oldest opened safe not yet claimed.
  void OnSafeEarned();
  // Shows a claim panel next frame (the keypad closed while its right code was judged).
  void ShowClaimSoon(engine::FadingPanel* claim);

  // ---- rewarded ad ----
  // The watch-an-ad offer: the loader for 2.5 s, the advertisement after 2 s.
  void ShowRewarded();
  // Shows the loader with its bar filling over 2 s.
  void ShowLoader();
  // A watched advertisement: COIN_AD coins.
  void OnRewardedEarned() override;

 private:
  // The back key reaches the menu only when no dialog above it is open; it is acted on in
  // the frame step.
  void OnBackKey() override { backKeyDown_ = true; }
  void UpdateBackKey();
  // World `world` has a map in this scene.
  bool IsMap(int world) const;
  // Lands a running count-up on its balance at once (a new grant starts from there).
  void FinishCountUp();
  void GrantCoins(int amount);
  void ShowPendingClaim();
  bool backKeyDown_ = false;
  engine::Ref<engine::FadingPanel> pendingClaim_;
};

}  // namespace game
