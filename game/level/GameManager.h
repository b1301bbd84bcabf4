#pragma once
// The controller of one level: setup, dragging and combining, results and completion,
// moves and mana, hints and the level controls.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/RewardReceiver.h"
#include "game/database/model/StartIcons.h"
#include "game/parts/CoinCounter.h"
#include "game/parts/LoaderOverlay.h"
#include "game/parts/RewardedOffer.h"

namespace engine {
class Animator;
}

namespace game {

class Icon;

class GameManager : public engine::Behaviour, public RewardReceiver, public engine::BackKeyHandler {
 public:
  static GameManager* Instance() { return instance_; }

  // ---- state and constants ----
  std::vector<std::string> connection;  // ingredient text of each recipe
  std::vector<std::string> result;      // result label of each recipe
  std::vector<int> isDone;              // per slot: 1 = available
  int WORLD = -1;
  static constexpr int COINS_AD = 50;
  static constexpr int COINS_DOUBLE = 100;
  static constexpr int COINS_NEXTLVL = 5;
  static constexpr int COINS_MANA = 100;
  static constexpr int COINS_HINT = 70;
  static constexpr int COINS_SKIP = 140;
  int MAX_LEVEL = 0;
  int mana = 1;
  int iconsToEnd = -1;
  int iconsCount = -1;
  int level = -1;
  int iconLevel = -1;
  int moves = -1;
  int stars = 3;
  std::string currentResult;
  int hintCount = 0, hintIndex = 0;
  std::array<std::string, 2> hintItem{"", ""};
  float sliderYellowTimer = 0, sliderRedTimer = 0;
  bool isDetectorActive = true;
  bool isTutorial = false;
  bool isTutorialLevel = false;
  bool isAnvilAnimation = false;
  bool isSound = true;
  bool isDoubleRewarded = false, isMana = false;
  std::string lang = "en";
  bool isLevelDone = false;
  float toSlider = 0;
  std::vector<float> cX, cY;
  std::vector<std::string> iconsNameList;
  std::vector<std::string> iconsResultList;
  std::vector<StartIcons> startIcons;
  std::vector<std::string> connectionsList;
  engine::Vec2 mousePos{0, 0};
  float offset = 0;
  int tutorialStage = 0;
  std::array<std::string, 3> tutorialIcon;
  std::array<float, 3> tutorialHandX{0, 0, 0}, tutorialHandY{0, 0, 0};
  std::array<std::string, 8> strings;
  // Size of a slot's marker and icon picture (container units).
  static constexpr float kMarkerSize = 100;
  // How far the anvil's centre sits above the screen centre (canvas units).
  static constexpr float kAnvilY = 70;
  // The mana slider's fill colour while the mana is high.
  static constexpr engine::Color kSliderColor{0.2509804f, 0.7647059f, 0.95686275f, 1};
  static constexpr size_t kMaxSlots = 16;
  // The recipe popup and the triple banner sit in the band between the lowest slots and the
  // bottom bar, clear of the top bar and of every slot; the popup rises into it from below.
  static constexpr float kPopupShownY = -418;
  static constexpr float kPopupHiddenY = -900;
  static constexpr float kPopupScale = 0.55f;
  static constexpr float kBannerY = -428;
  static constexpr float kBannerRiseTo = -418;

  // ---- scene references ----
  engine::Ref<engine::GameObject> iconPrefab;
  engine::Ref<engine::GameObject> poof;  // plays "cloud"
  std::vector<engine::Ref<engine::GameObject>> icons, iconsSecond, backgroundIcons;
  engine::Ref<engine::GameObject> iconsTransform;
  engine::Ref<engine::FadingPanel> canvasExit, result2Canvas, result3Canvas, canvasTutorial, manaCanvas,
      canvasFinal, canvasFinalSimply, canvasBlocker, canvasTutorialBlocker, canvasTutorialShadow, tripleHint,
      canvasBottomButtons, canvasTopBar, canvasRate;
  engine::Ref<engine::GameObject> canvasTutorialPopup, canvasButtons, hintCanvas;
  engine::Ref<engine::Text> textCounter, textIconsCounter, textLevel, textTutorial, debugError;
  engine::Ref<engine::Button> buttonHint, buttonSkip, nextLevel, nextRewardedAd, buttonNext, btnBuyMana;
  // Pictures of the recipe popups: crItem[0..2] in result2Canvas, crItem[3..6] in result3Canvas.
  std::array<engine::Ref<engine::Image>, 7> crItem;
  engine::Ref<engine::Collider2D> col;
  std::vector<engine::Ref<engine::Collider2D>> colAll, currentCollision;
  // Clip 0 craft, 1 pick up, 2 level finished, 3 icons return.
  std::array<std::string, 4> audioClipArray{"sounds/craft", "sounds/pickup", "sounds/levelfinished",
                                            "sounds/return"};
  engine::Ref<engine::Image> hand, anvil, nextLevelShadow, background, sliderImage, sliderMask;
  engine::Ref<engine::Slider> slider;
  engine::Color sliderColor = kSliderColor;
  // The shared parts: balance and count-up, loading overlay, watch-an-ad offer.
  engine::Ref<CoinCounter> coinCounter;
  engine::Ref<LoaderOverlay> loaderCanvas;
  engine::Ref<RewardedOffer> rewardedOffer;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- setup ----
  void LoadDBData();
  void LoadIcons();
  void LoadIconsLayout();
  void CreateConnections();
  void CreateBackgroundIcons();
  void CreateIcons(std::vector<engine::Ref<engine::GameObject>>& mIcons);

  // ---- dragging and combining ----
  void UpdateIcons();
  void CheckConnection(const std::vector<engine::Ref<engine::Collider2D>>& list);
  bool CheckForConnection3(const std::vector<engine::Ref<engine::Collider2D>>& list);
  static bool ScrambledEquals(const std::vector<std::string>& list1, const std::vector<std::string>& list2);
  void MoveIconToCenter(const std::vector<engine::Ref<engine::Collider2D>>& list, float time);
  void MoveIconToStart(engine::Collider2D* icon, float time, bool playSound);
  void MoveIconToStart(const std::vector<engine::Ref<engine::Collider2D>>& list, float time, bool playSound);
  void MoveIconToStartQuick();
  void SetDetectorState(bool state) { isDetectorActive = state; }
  void UpdateAnvil();
  void ExpandAnvil(engine::GameObject* h, float time, float scaleMax, float scaleMin);
  void ShrinkAnvil(engine::GameObject* h, float time, float scaleMax, float scaleMin);
  void ResetAnvil(engine::GameObject* h, float time);
  void Expand(engine::GameObject* h, float time, float scaleMax, float scaleMin);
  void Shrink(engine::GameObject* h, float time, float scaleMax, float scaleMin);
  // World point of the anvil centre and the icons lying on it.
  engine::Vec2 AnvilCentre() const;
  std::vector<engine::Ref<engine::Collider2D>> AnvilQuery() const;

  // ---- results and completion ----
  void ShowAnimation();
  void HideAnimation();
  void ShowResult();
  void ShowResultBackground(const std::string& resultLabel);
  void ShowResultPopup();
  void ShowNextLevelButton();
  engine::Routine ShowSmallCoins();
  void ShowAnimationCoin();
  void HideAnimationCoin();
  void UpdateCoins();
  void Skip();
  void ShowRewarded(bool isDoubleReward, bool isManaReward);
  void OnRewardedEarned() override;
  void LoadNextLevel();
  void ShowLoader(float time);
  void HideLoader();
  engine::Routine LoadScene();
  engine::Routine LoadMenuScene();

  // ---- moves and mana ----
  void UpdateMoves();
  void UpdateMana();
  void ShowMana();
  // Refill for coins; refused (and the control disabled) below COINS_MANA coins.
  void OnBuyMana();
  // The refill itself, paid or not.
  void RefillMana();

  // ---- hints ----
  void ShowNewHint();
  void ShowHint();
  void ShowIconHighlight(const std::string& name);
  void ShowHintDouble(const std::string& name);
  void ClearHint();

  // ---- tutorial ----
  void SetTextLabels();
  void ShowTutorial();
  void OnTutorialNext();
  void ShowHand();
  void MoveHand();
  void UpdateIconsTutorial();
  void TutorialLastStage();

  // ---- level controls ----
  void UpdateButtons();
  // The back key reaches the level only when nothing above it is open; it is acted on in
  // the frame step.
  void OnBackKey() override { backKeyDown_ = true; }
  void UpdateBackKey();
  void DebugError(const std::string& e);

 private:
  // Slot of `label` in iconsNameList, or -1.
  int SlotOf(const std::string& label) const;
  engine::Routine RunAfter(float seconds, std::function<void()> action);
  // The slot whose item's first recipe can be made now, or -1.
  int FindHintSlot(std::vector<std::string>& ingredients) const;
  engine::GameObject* AddHintMarker(const std::string& sprite, engine::Vec2 at);
  // Advances the tutorial to its next item (or ends the hand) after the hand fades.
  void AdvanceTutorial(int text, float fade, bool nextItem);
  void ScheduleTutorialEnd(const std::string& made);
  bool PointerOverUI() const;
  void ShowNextLevelControl();
  void SetButtonEnabled(engine::Button* button, bool enabled, float disabledOpacity);
  // Stores the level as finished, with its reward and its items collected; once per level.
  void StoreLevelFinished();
  // Only the topmost of the icons lying on the anvil shows its name.
  void UpdateAnvilLabels();
  // Stores a grant; the coin counter counts the display up to it.
  void GrantCoins(int amount);
  // The balance as the coin display shows it (the paid buttons test this one).
  int DisplayedCoins() const { return coinCounter ? coinCounter->coins : 0; }
  static inline GameManager* instance_ = nullptr;
  bool registered_ = false;
  bool backKeyDown_ = false;    // routed to the level this frame
  bool levelStored_ = false;    // done mark, reward and collection are stored
  bool finishShown_ = false;    // the finish (sound, blocker, next controls) has played
  bool matchUnderWay_ = false;  // a matched result is on its way to its slot
  int unshownReward_ = 0;       // stored level reward the display has not counted up yet
  // What lay on the anvil when its labels were last set, the labels hidden then, and this
  // frame's list (kept to reuse its memory).
  std::vector<engine::GameObject*> anvilLying_, lyingNow_;
  std::vector<engine::Ref<engine::GameObject>> hiddenLabels_;
};

}  // namespace game
