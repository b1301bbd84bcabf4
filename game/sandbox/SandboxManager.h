#pragma once
// The controller of the sandbox: the shelf of discovered items, the board, the coin display,
// the paid buttons' state, crafting two board icons into a third, and the scene's panels.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/RewardReceiver.h"
#include "game/boot/SceneController.h"
#include "game/parts/CoinCounter.h"
#include "game/parts/LoaderOverlay.h"
#include "game/parts/RewardedOffer.h"

namespace game {

// Prices of the sandbox in coins, and where its board ends.
struct SandboxRules {
  static constexpr int COINS_HINT = 70;
  static constexpr int COINS_AD = 50;
  // A book entry buys its hint only from this stored balance up.
  static constexpr int COINS_BOOK = 100;
  // Below this world y an icon released over the shelf leaves the board (on the reference
  // screen: the shelf follows the screen's bottom edge).
  static constexpr float kShelfLine = -1.9f;
  // The result, tip and hint panels drop from above the top of the safe screen to under it.
  static constexpr float kPanelAboveY = 260, kPanelShownY = -100, kPanelGoneY = 460;
  // How long the result and the tip panels stay in before they drop out.
  static constexpr float kPanelShownFor = 4.f;
};

// What the sandbox scene's builder wires: the objects and components the controller drives.
struct SandboxView {
  engine::Ref<engine::Button> btnHint, btnBook, btnPig;
  engine::Ref<LoaderOverlay> canvasLoader;
  engine::Ref<engine::FadingPanel> canvasResult, canvasHint, canvasClaim, canvasExit, canvasFinal, board,
      canvasTip;
  engine::Ref<engine::GameObject> itemPrefab, animationDiscovery, animationCloud, pigAlive;
  engine::Ref<engine::FadingPanel> pigDead;
  engine::Ref<engine::Text> txtPigReward, txtDone, txtAll;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RecyclingList> scrollViewBottom;
  engine::Ref<engine::Image> pigLabel;
  // Result panel slots: 1 the icon dropped on, 2 the icon dropped, 3 the result.
  engine::Ref<engine::Image> crItem1, crItem2, crItem3;
  engine::Ref<engine::Text> crTxt1, crTxt2, crTxt3;
  engine::Ref<engine::GameObject> crNew;  // the result panel's "new discovery" ribbon
  // Hint panel slots: 1 the first ingredient, 2 the second, 3 the result.
  engine::Ref<engine::Image> chItem1, chItem2, chItem3;
  engine::Ref<engine::Text> chTxt1, chTxt2, chTxt3;
  engine::Ref<engine::FadingPanel> canvasBook;  // the recipe book
  // The short mark shown where a pair already tried without a recipe is dropped again.
  engine::Ref<engine::FadingPanel> triedMark;
  // The shared parts: balance (txtCoins, txtCoinsWhite) and count-up, watch-an-ad offer.
  engine::Ref<CoinCounter> coinCounter;
  engine::Ref<RewardedOffer> rewardedOffer;
};

// What the sandbox's logic reads from the database and changes as the player crafts.
struct SandboxState {
  float sliderValue = 0;  // where the pig progress slider grows to: connected / 10
  bool isPigRetry = false;
  bool isConnecting = false;  // a craft is under way
  int currentIcon = 0;        // discovered items
  int iconsCount = 0;         // items in all
  int connected = 0;          // new discoveries since the last pig
  std::string lang = "pl";
  std::string currentHint;
  std::vector<std::string> dbConnections, dbResult;
  std::vector<std::string> dbLabel, dbLabelLang;
  std::vector<std::string> dbCollectedLabel, dbCollectedLabelLang;
  std::vector<std::string> dbBookLabel, dbBookConnection;
};

class SandboxManager : public SceneController<SandboxManager>,
                       public SandboxRules,
                       public SandboxView,
                       public SandboxState,
                       public RewardReceiver,
                       public engine::BackKeyHandler {
 public:
  // ---- lifecycle ----
  void Awake() override;
  void Update() override;
  void TearDown() override;

  // ---- shelf and board ----
  void LoadCollectedIcons();
  void LoadIcons();
  const std::string& GetCollectedIconLabel(int i) const;
  const std::string& GetCollectedIconLabelLang(int i) const;
  // Display name of `label` in the scene's language ("" for an unknown label).
  std::string DisplayName(const std::string& label) const;
  // A new board icon of `label` ("scroll_" removed) at world point `position`.
  engine::GameObject* CreateIcon(const std::string& label, engine::Vec2 position);

  // ---- coins, buttons, panels ----
  void UpdateCoins();
  void UpdateButtons();
  void ShowLoader(float time);
  engine::Routine CloseLoader(float time);
  void ShowTip();
  void ShowAnimationCoin();
  void ShowRewarded();
  void OnRewardedEarned() override;
  // The back key reaches the sandbox only when nothing above it is open.
  void OnBackKey() override { backKeyDown_ = true; }

  // ---- hints and the recipe book ----
  // res "" buys a hint for any makeable recipe, otherwise for the book entry's pair res.
  void ShowHint(const std::string& res);
  void LoadBook();
  int GetBookCount() const { return static_cast<int>(dbBookLabel.size()); }
  const std::string& GetBookConnection(int pos) const;
  // Display name of book entry i's result.
  std::string GetBookLabelLang(int i) const;

  // ---- the pig ----
  void ShowPig();
  void OnPig();
  void OnPigAnimation();
  void OnPigAnimation2();
  void OnPigAnimation3();
  void ResetPig();
  void OnPigRetry();
  void OnPigReturn();
  // Coins the pig pays for a draw r in 0..100.
  static int PigPayout(int r);
  // Draws r for a smash; unset, a fresh generator seeded from the game's random source.
  std::function<int()> drawPig;

  // ---- crafting ----
  void CheckConnection(engine::GameObject* object1, engine::GameObject* object2);
  void ShowResult(const std::string& result, const std::string& object1, const std::string& object2);
  engine::Routine CreateResultIcon(std::string result, engine::Ref<engine::GameObject> object1,
                                   engine::Ref<engine::GameObject> object2);
  void ShowAnimationDiscovery();
  void ShowFinal();

  // The player let go of `icon` on the board: a miss it makes now is felt.
  void OnIconDropped(engine::GameObject* icon);

  // Plays a one-shot sound when the player has sound on.
  void PlaySound(const std::string& clip);

  // Coin balance as displayed.
  int coins() const { return coinCounter ? coinCounter->coins : 0; }

 private:
  // Drops a panel in from local y 900 to 540 and, after `stay` seconds, out to 1100.
  void DropPanelIn(engine::FadingPanel* panel, float stay, std::function<void()> gone = {});
  // A pair without a recipe: remembered, and marked when it was tried before.
  void OnMissedPair(engine::GameObject* object1, engine::GameObject* object2);
  void ShowTriedMark(engine::Vec2 world);
  // The sound, nudge and shake of a missed pair, once this frame's contacts are all in: a
  // drop that misses one icon and crafts with another only crafts.
  void FeelMissedPairAfterContacts();
  void FeelMissedPair(engine::GameObject* object1, engine::GameObject* object2);
  // Where `moved` goes beside `stays` (world point): clear of its name, on the board, where
  // it is roomiest.
  engine::Vec2 NudgeSpot(engine::GameObject* moved, engine::GameObject* stays) const;
  engine::Ref<engine::GameObject> feelA_, feelB_;
  // The icon the player dropped last and when; a new icon landing on another is no try.
  engine::Ref<engine::GameObject> dropped_;
  double droppedAt_ = -1;
  static void SetButtonEnabled(engine::Button* button, bool enabled);
  void UpdateBackKey();
  bool backKeyDown_ = false;
  // The last missed pair reported, so the second icon's report of one contact counts once.
  engine::Ref<engine::GameObject> missA_, missB_;
  long long missFrame_ = -1;
};

}  // namespace game
