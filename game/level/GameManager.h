#pragma once
// The controller of one level: setup, dragging and combining, results and completion,
// moves and mana, hints and the level controls.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/RewardReceiver.h"
#include "game/boot/SceneController.h"
#include "game/database/model/StartIcons.h"
#include "game/level/ManaRefill.h"
#include "game/level/SlotLayout.h"
#include "game/parts/CoinCounter.h"
#include "game/parts/LoaderOverlay.h"
#include "game/parts/RewardedOffer.h"
#include "game/parts/TapSelection.h"

namespace engine {
class Animator;
}

namespace game {

class Icon;

// Prices and timings of a level, in coins and in seconds of game time.
struct LevelRules {
  static constexpr int COINS_AD = 50;
  static constexpr int COINS_DOUBLE = 100;
  static constexpr int COINS_NEXTLVL = 5;
  static constexpr int COINS_MANA = 100;
  static constexpr int COINS_HINT = 70;
  static constexpr int COINS_SKIP = 140;
  // After a matching drop: the cloud shows, the result is made (and the detector is on again),
  // the cloud goes and the slot's background marker shows the result.
  static constexpr float kCloudAfterDrop = 0.4f;
  static constexpr float kResultAfterDrop = 0.6f;
  static constexpr float kSettledAfterDrop = 2.f;
  // After the last missing item is made the finish shows (2.6 s after the drop), and its
  // reward counts up after that (4.5 s after the drop).
  static constexpr float kFinishAfterLastResult = 2.f;
  static constexpr float kRewardAfterFinish = 1.9f;
  // From "Next level" to the next level's scene, unless a tap hurries it.
  static constexpr float kLeaveWait = 1.5f;
  static constexpr size_t kMaxSlots = 16;
  // Clip 0 craft, 1 pick up, 2 level finished, 3 icons return.
  static inline const std::array<std::string, 4> audioClipArray{"sounds/craft", "sounds/pickup",
                                                                "sounds/levelfinished", "sounds/return"};
  // How far the anvil swings each way when a try is wrong (canvas units).
  static constexpr float kAnvilShake = 24;
};

// Where the level scene has put the anvil and its ring on this screen (canvas units).
struct FieldPlacement {
  float scale = 1;           // of the anvil, its ring and the messages
  bool heightBound = false;  // shrunk because the room between the bars is short
  float roomTop = 0;         // the room's upper edge above the anvil's centre
  float roomBottom = 0;      // and its lower edge
  float screenHalf = 360;    // half the safe screen's width
};

// What the level scene's builder wires: the objects and components the controller drives.
struct LevelView {
  // Size of a slot's marker and icon picture (container units).
  static constexpr float kMarkerSize = 100;
  // The brass plate under a slot, a little below the slot's centre.
  static constexpr engine::Vec2 kPlateSize{136, 140};
  static constexpr float kPlateOffsetY = -2;
  // How far the anvil's centre sits above the screen centre (canvas units).
  static constexpr float kAnvilY = 70;
  // The mana slider's fill colour while the mana is high.
  static constexpr engine::Color kSliderColor{0.2509804f, 0.7647059f, 0.95686275f, 1};
  // The recipe popup and the triple banner sit in the band between the lowest slots and the
  // bottom bar, clear of the top bar and of every slot; the popup rises into it from below.
  // Their layer moves and shrinks with the ring on a short screen.
  static constexpr float kPopupShownY = -418;
  static constexpr float kPopupHiddenY = -900;
  static constexpr float kPopupScale = 0.55f;
  static constexpr float kBannerY = -428;
  static constexpr float kBannerRiseTo = -418;
  // The tutorial's speech panel: heights above the bottom of the safe screen.
  static constexpr float kTutorialShownY = 106;
  static constexpr float kTutorialHiddenY = -310;

  engine::Ref<engine::GameObject> iconPrefab;
  engine::Ref<engine::GameObject> poof;  // plays "cloud"
  engine::Ref<engine::GameObject> iconsTransform;
  engine::Ref<engine::FadingPanel> canvasExit, result2Canvas, result3Canvas, canvasTutorial, manaCanvas,
      canvasFinal, canvasFinalSimply, canvasBlocker, canvasTutorialBlocker, canvasTutorialShadow, tripleHint,
      canvasBottomButtons, canvasTopBar, canvasRate;
  engine::Ref<engine::GameObject> canvasTutorialPopup, canvasButtons, hintCanvas;
  engine::Ref<engine::Text> textCounter, textIconsCounter, textLevel, textTutorial, debugError;
  // The mana a wrong try cost, shown briefly by the bar; the wait for the next try that
  // comes back with time, under the bar and on the out-of-mana panel.
  engine::Ref<engine::Text> textManaCost, textNextTry, textManaNextTry;
  engine::Ref<engine::Button> buttonHint, buttonSkip, nextLevel, nextRewardedAd, buttonNext, btnBuyMana;
  // Pictures of the recipe popups: crItem[0..2] in result2Canvas, crItem[3..6] in result3Canvas.
  std::array<engine::Ref<engine::Image>, 7> crItem;
  engine::Ref<engine::Image> hand, anvil, nextLevelShadow, background, sliderImage, sliderMask;
  engine::Ref<engine::Slider> slider;
  // The shared parts: balance and count-up, loading overlay, watch-an-ad offer.
  engine::Ref<CoinCounter> coinCounter;
  engine::Ref<LoaderOverlay> loaderCanvas;
  engine::Ref<RewardedOffer> rewardedOffer;
};

// What the level's logic reads from the database and changes as it plays.
struct LevelState {
  std::vector<std::string> connection;  // ingredient text of each recipe
  std::vector<std::string> result;      // result label of each recipe
  std::vector<int> isDone;              // per slot: 1 = available
  int WORLD = -1;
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
  engine::Color sliderColor = LevelView::kSliderColor;
  bool isDetectorActive = true;  // drops on the anvil are evaluated
  bool isTutorial = false;
  bool isTutorialLevel = false;
  bool isAnvilAnimation = false;
  bool isDoubleRewarded = false, isMana = false;
  std::string lang = "en";
  bool isLevelDone = false;  // the level had been finished before it was entered
  float toSlider = 0;
  std::vector<float> cX, cY;
  std::vector<std::string> iconsNameList;
  std::vector<std::string> iconsResultList;
  std::vector<StartIcons> startIcons;
  std::vector<std::string> connectionsList;
  engine::Vec2 mousePos{0, 0};
  float offset = 0;
  // The anvil and its ring shrink on screens too short or narrow for them (1 from 9:16 up).
  float fieldScale = 1;
  int tutorialStage = 0;
  std::array<std::string, 3> tutorialIcon;
  std::array<float, 3> tutorialHandX{0, 0, 0}, tutorialHandY{0, 0, 0};
  std::array<std::string, 8> strings;
  // The slots' icons (front and back copies) and background markers, made at setup.
  std::vector<engine::Ref<engine::GameObject>> icons, iconsSecond, backgroundIcons;
  engine::Ref<engine::Collider2D> col;  // the icon picked up last
  std::vector<engine::Ref<engine::Collider2D>> colAll, currentCollision;
};

// Where a level stands. A skip may finish it while a match is still on its way (Finished
// during a match); the match then only lands its result.
enum class LevelPhase {
  Playing,    // drops are checked, hints can be bought
  Matching,   // a matched result is on its way to its slot
  Finishing,  // every item made: done mark, reward and collection are stored; the finish is due
  Finished,   // the finish (sound, blocker, next controls) has played
};

class GameManager : public SceneController<GameManager>,
                    public LevelRules,
                    public LevelView,
                    public LevelState,
                    public RewardReceiver,
                    public engine::BackKeyHandler {
 public:
  LevelPhase phase() const { return phase_; }

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void TearDown() override;

  // ---- setup ----
  void LoadDBData();
  void LoadIcons();
  void LoadIconsLayout();
  void CreateConnections();
  void CreateBackgroundIcons();
  void CreateIcons(std::vector<engine::Ref<engine::GameObject>>& mIcons);

  // ---- the field on this screen ----
  // Takes the field's placement on a new screen shape; the slots follow at once.
  void FitField(const FieldPlacement& field);
  // True where the room is too short for the ring at a size whose names stay readable: the
  // slots then spread over the room and the names keep their own size.
  bool ShortField() const;
  // Where the slots of a level of `itemCount` items go on this screen (container units).
  SlotPositions LayoutOf(int itemCount) const;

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
  // What a release does with the icons: tests what lies on the anvil and sends `dropped`
  // back to its slot unless it lies there too. Nothing while the detector is off.
  void DropIcon(engine::Collider2D* dropped);
  // Tap-tap: a tap on an icon selects it, one on the anvil then sends it there (true).
  bool OnTap(engine::Collider2D* tapped, engine::Vec2 world);
  engine::GameObject* SelectedIcon() const { return selection_.selected(); }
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
  // A wrong try is felt: the anvil shakes, the wrong sound plays, the cost shows by the bar.
  void OnWrongTry();

  // ---- mana over time ----
  // Takes up the stored clock of a level that ran out: tries may have come back meanwhile.
  void ResumeManaClock();
  // One frame of the clock: tries coming back, the countdowns.
  void UpdateManaClock();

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
  // The tutorial's release: what lies on the anvil moves the tutorial on or is tested.
  void DropIconTutorial(engine::Collider2D* dropped);
  void TutorialLastStage();

  // ---- level controls ----
  void UpdateButtons();
  // The back key reaches the level only when nothing above it is open; it is acted on in
  // the frame step.
  void OnBackKey() override { backKeyDown_ = true; }
  void UpdateBackKey();
  void DebugError(const std::string& e);

 private:
  // cX, cY for this screen: the level's own layout, or the short field's.
  void ApplySlotLayout();
  // Moves every slot's plate, marker and resting icons to cX, cY.
  void PlaceSlots();
  // The band of the recipe popup and the triple banner at rest: its foot and top (reference
  // units of the messages' layer).
  struct MessageBand {
    float foot = 0, top = 0;
  };
  MessageBand Band() const;
  // Keeps the messages' words readable on a short field (scaled by messageScale_).
  void PlaceMessages();
  float messageScale_ = 1;
  // Moves the hint's marks with their slots, from where the slots stood `before`.
  void MoveHintMarks(const SlotPositions& before);
  // A slot's name: as large as on the reference screen in a short field, and on the screen.
  void FitSlotLabel(Icon& icon) const;
  // Where the tutorial's hand points at `stage`: with its item's slot wherever that went.
  engine::Vec2 HandAt(int stage) const;
  // How far to each side of the anvil the slots' names may reach.
  float NameReach() const;
  // The icon template's name, as every slot's name starts.
  const engine::Text* TemplateLabel() const;
  FieldPlacement field_;
  SlotPositions referenceSlots_;  // the item count's layout for the reference screen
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
  void ShowDoubleRewardOffer();
  // A tap while the finish plays or the next level loads skips the waits, not the steps.
  void UpdateFinishTap();
  bool hurry_ = false;    // a tap asked to skip the waits of the finish or of leaving
  bool leaving_ = false;  // "Next level" was pressed
  void SetButtonEnabled(engine::Button* button, bool enabled, float disabledOpacity);
  // Stores the level as finished, with its reward and its items collected; once per level.
  void StoreLevelFinished();
  // The panel the world table gives the last level of this world.
  engine::FadingPanel* FinalPanelOfWorld() const;
  // The slot's other copy shows no name while `returning` flies home onto it.
  void HideSlotLabelWhileReturning(const Icon& returning, float time);
  // Only the topmost of the icons lying on the anvil shows its name.
  void UpdateAnvilLabels();
  // Stores a grant; the coin counter counts the display up to it.
  void GrantCoins(int amount);
  // The balance as the coin display shows it (the paid buttons test this one).
  int DisplayedCoins() const { return coinCounter ? coinCounter->coins : 0; }
  bool backKeyDown_ = false;  // routed to the level this frame
  // Counts a wrong try on the clock that gives tries back (started by the first one).
  void SpendManaOnClock();
  // Moves the level to the clock's state: the slider, the panel, what is stored.
  void ApplyManaClock(const ManaClock& clock);
  void ShowManaCountdown();
  std::optional<ManaClock> manaClock_;  // running while tries are spent
  bool manaStoredOut_ = false;          // the level is stored as run out (its clock with it)
  std::string shownCountdown_;
  engine::Tween anvilShake_;
  // Tap-tap: the icon waiting for a tap on the anvil, and where the pressed icon stood.
  TapSelection selection_;
  engine::Vec3 pressedAt_{0, 0, 0};
  bool OnAnvilImage(engine::Vec2 world) const;
  // The item the tutorial's hand shows now.
  bool IsTutorialIcon(const engine::Collider2D* c) const;
  void GlideToAnvil(engine::GameObject* icon, engine::Vec2 world);
  // Stored as finished (Finishing or Finished): no skip, no hint.
  bool Stored() const { return phase_ >= LevelPhase::Finishing; }
  LevelPhase phase_ = LevelPhase::Playing;
  int unshownReward_ = 0;  // stored level reward the display has not counted up yet
  // What lay on the anvil when its labels were last set, the labels hidden then, and this
  // frame's list (kept to reuse its memory).
  std::vector<engine::GameObject*> anvilLying_, lyingNow_;
  std::vector<engine::Ref<engine::GameObject>> hiddenLabels_;
};

}  // namespace game
