// Level setup: reading the level, laying out the slots, creating markers and icons.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/database/ItemNames.h"
#include "game/kit/PanelFade.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"
#include "game/level/RatingAsk.h"
#include "game/level/SlotLayout.h"

namespace game {
namespace {
// Slot i waits (i + 1) * 0.12 s, then fades in over (i + 1) * 0.1 s, so later slots start later
// and fade more slowly. Slot 0 runs from 0.12 s to 0.22 s, slot 15 from 1.92 s to 3.52 s.
constexpr float kAppearDelayStep = 0.12f;
constexpr float kAppearFadeStep = 0.1f;
}  // namespace

void GameManager::Awake() {
  if (!RegisterNeedingBoot("level")) return;
  BootScene* boot = BootScene::Instance();
  // Without a world every statement of the level would name no table.
  if (boot->world < 0 || boot->world >= boot->WorldCount() || boot->currentLevel < 1 ||
      boot->currentLevel > boot->DBGetLevelsCount()) {
    engine::LogError("the level scene was opened without a world and level (world " +
                     std::to_string(boot->world) + ", level " + std::to_string(boot->currentLevel) +
                     "); back to the menu");
    engine().scenes.LoadScene(kSceneMenu);
    return;
  }
  WORLD = boot->world;
  // The order of these calls matters. LoadDBData sets level and iconLevel, which the rest read by;
  // LoadIcons sizes the per-slot vectors; CreateBackgroundIcons settles cX, cY and iconsToEnd
  // before CreateIcons places anything at them.
  LoadDBData();
  LoadIcons();
  LoadIconsLayout();
  CreateConnections();
  CreateBackgroundIcons();
  CreateIcons(iconsSecond);
  CreateIcons(icons);
  if (iconsToEnd == 0 && !isLevelDone) {
    // Every item made but the level not stored as done (left in the moment between the two
    // by an older version): it is finished, and opens as finished.
    StoreLevelFinished();
    // StoreLevelFinished leaves the reward here to be counted up later. No count-up runs on this
    // path, so without the reset UpdateCoins would keep showing the balance short by that reward.
    unshownReward_ = 0;
    isLevelDone = true;
  }
  // Needs the move budget from CreateConnections and the final iconsToEnd. It goes before
  // ResumeManaClock, which replaces moves and the slider target when the level is stored as run
  // out.
  UpdateMoves();
  ResumeManaClock();
  UpdateCoins();
  ShowTutorial();
  // Pixels per canvas unit: the anvil's offset follows the canvas, which follows the width.
  offset = engine().PixelsPerCanvasUnit();
  if (level == 6 && ShouldAskForRating(*boot)) ShowPanel(canvasRate.get(), 0.2f);
  if (level == 30 && ShouldAskForRating(*boot)) boot->GetRate();
  boot->RequestRewarded(false);
  // One draw serves both pictures, so mask and background carry the same number.
  int n = engine().random.Range(0, 4);
  if (sliderMask) sliderMask->sprite = "game/mask0" + std::to_string(n);
  if (background) background->sprite = "game/bg0" + std::to_string(n);
}

void GameManager::Start() {
  if (!IsRegistered()) return;
  // The bars start two steps after the last slot starts: with 10 items at 1.44 s, against 1.2 s
  // for slot 9.
  float delay = (iconsCount + 2) * kAppearDelayStep;
  if (canvasBottomButtons) engine().tweens.Fade(canvasBottomButtons.get(), 1, 0.2f).SetDelay(delay);
  if (canvasTopBar) engine().tweens.Fade(canvasTopBar.get(), 1, 0.2f).SetDelay(delay);
}

void GameManager::TearDown() {
  // No completion action may run on a scene that is going away; the platform overlays'
  // fades belong to no scene and finish.
  engine().tweens.KillSceneTweens();
  // Drops calls still pending, such as ShowNextLevelButton or ShowDoubleRewardOffer.
  CancelInvoke();
}

void GameManager::LoadDBData() {
  BootScene* boot = BootScene::Instance();
  lang = boot->DBGetLanguage();
  level = boot->currentLevel;
  iconLevel = boot->DBGetIconLevel(level);
  // Here mana is only the stored flag: ShowMana writes 0 on running out and RefillMana writes 1.
  // CreateConnections later overwrites it with the move budget, so the test for 0 below has to
  // come before that.
  mana = boot->DBGetMana(level);
  MAX_LEVEL = boot->DBGetLevelsCount();
  isLevelDone = boot->DBIsLevelDone(level);
  if (textLevel) textLevel->text = std::to_string(level);
  // Also sets manaStoredOut_, which ResumeManaClock checks later in Awake; it closes the panel
  // again if enough tries have come back.
  if (mana == 0) ShowMana();
  boot->LogLevelStart(level, WORLD);
  boot->LogScreenView("level");
  SetTextLabels();
}

void GameManager::LoadIcons() {
  startIcons = BootScene::Instance()->DBGetStartIcons(iconLevel, level > 3);
  if (startIcons.size() > kMaxSlots) {
    // Only 16 slots fit around the anvil; the content validator refuses more.
    engine::LogError("level " + std::to_string(level) + " has " + std::to_string(startIcons.size()) +
                     " items; only the first 16 are laid out");
    startIcons.resize(kMaxSlots);
  }
  // iconsToEnd starts at the full count, and CreateBackgroundIcons takes one off for each item
  // already made. Items cut above are in neither number, so they can't hold up the finish.
  iconsCount = iconsToEnd = static_cast<int>(startIcons.size());
  if (textIconsCounter) textIconsCounter->text = std::to_string(iconsCount);
  icons.assign(iconsCount, {});
  iconsSecond.assign(iconsCount, {});
  isDone.assign(iconsCount, 0);
}

void GameManager::LoadIconsLayout() {
  SlotPositions p = TableLayout(iconsCount);
  // An empty table leaves cX and cY as they were. For 1 to 10 items CreateBackgroundIcons replaces
  // these positions with a ring, so the table decides only for larger counts.
  if (p.x.empty()) return;
  cX = p.x;
  cY = p.y;
}

void GameManager::CreateConnections() {
  auto rows = BootScene::Instance()->DBConnections(iconLevel);
  connection.clear();
  result.clear();
  for (const auto& row : rows) {
    connection.push_back(row.Connection);
    result.push_back(row.Result);
  }
  int recipes = static_cast<int>(rows.size());
  // Past level 10 the budget is 2.5 moves per recipe, rounded down, instead of 5. Nine recipes
  // give 22 moves at level 11 but 45 at level 10.
  if (level > 10) {
    mana = static_cast<int>(std::floor(static_cast<float>(recipes) * 2.5f));
    engine::LogInfo("move budget " + std::to_string(mana));
  } else {
    mana = recipes * 5;
  }
}

void GameManager::CreateBackgroundIcons() {
  backgroundIcons.assign(iconsCount, {});
  if (iconsCount >= 1 && iconsCount <= 10) {
    SlotPositions p = RingLayout(iconsCount);
    cX = p.x;
    cY = p.y;
  }
  // Taken once ring or table is chosen and before ApplySlotLayout runs.
  referenceSlots_ = {cX, cY};
  ApplySlotLayout();
  iconsNameList.clear();
  iconsResultList.clear();
  bool levelDone = BootScene::Instance()->DBIsLevelDone(level);
  for (int i = 0; i < iconsCount; ++i) {
    const StartIcons& row = startIcons[i];
    // The brass plate under the slot appears with its marker.
    engine::GameObject* plate = engine().CreateObject("plate" + std::to_string(i));
    plate->AddComponent<engine::Image>("game/slot")->raycastTarget = false;
    plate->transform().SetSize(kPlateSize);
    plate->SetParent(iconsTransform.get(), false);
    plate->transform().localPosition = {cX[i], cY[i] + kPlateOffsetY, 0};
    plate->opacity = 0;
    engine()
        .tweens.Fade(plate, 1, (i + 1) * kAppearFadeStep)
        .SetDelay((i + 1) * kAppearDelayStep)
        .SetEase(engine::Ease::InCirc);
    engine::GameObject* marker = engine().CreateObject("marker" + std::to_string(i));
    auto* image = marker->AddComponent<engine::Image>();
    image->raycastTarget = false;
    marker->transform().SetSize({kMarkerSize, kMarkerSize});
    marker->SetParent(iconsTransform.get(), false);
    marker->transform().localPosition = {cX[i], cY[i], 0};
    backgroundIcons[i] = engine::Ref<engine::GameObject>(marker);
    marker->opacity = 0;
    engine()
        .tweens.Fade(marker, 1, (i + 1) * kAppearFadeStep)
        .SetDelay((i + 1) * kAppearDelayStep)
        .SetEase(engine::Ease::InCirc);
    // Pushed for every slot in order, so an index in this list is also the index into isDone,
    // icons, cX and cY; SlotOf relies on that.
    iconsNameList.push_back(row.Label);
    // In a level stored as done every item counts as made, which brings iconsToEnd to 0. Otherwise
    // 12 items with 4 start items leave 8 to make, and the counter shows 4.
    if (row.IsStart == 1 || levelDone) {
      isDone[i] = 1;
      --iconsToEnd;
      image->sprite = "icons/" + row.Label;
    } else {
      // Holds the items still to be made. FindHintSlot takes a recipe as makeable when none of its
      // ingredients is in here, and ShowResult erases each item as it arrives.
      iconsResultList.push_back(row.Label);
      isDone[i] = 0;
      image->sprite = "game/blank";
    }
  }
  if (textCounter) textCounter->text = std::to_string(iconsCount - iconsToEnd);
}

// Runs once for each of the two icon sets. The vector must already hold iconsCount entries, since
// they are assigned by index.
void GameManager::CreateIcons(std::vector<engine::Ref<engine::GameObject>>& mIcons) {
  bool levelDone = BootScene::Instance()->DBIsLevelDone(level);
  for (int i = 0; i < iconsCount; ++i) {
    const StartIcons& row = startIcons[i];
    engine::GameObject* obj = engine().Instantiate(iconPrefab.get());
    mIcons[i] = engine::Ref<engine::GameObject>(obj);
    obj->transform().anchorMin = obj->transform().anchorMax = obj->transform().pivot = {0.5f, 0.5f};
    obj->SetParent(iconsTransform.get(), false);
    obj->transform().localScale = {1, 1, 1};
    obj->transform().localPosition = {cX[i], cY[i], 0};
    // An unmade item keeps an empty name and gets no collider here; ShowResult adds both when the
    // item is made.
    obj->name.clear();
    obj->SetActive(true);  // the template itself is kept hidden in the scene
    obj->opacity = 0;
    engine()
        .tweens.Fade(obj, 1, (i + 1) * kAppearFadeStep)
        .SetDelay((i + 1) * kAppearDelayStep)
        .SetEase(engine::Ease::InCirc);
    Icon* icon = obj->GetComponent<Icon>();
    icon->id = i;
    // ShowResult moves a new item to the middle and then flies it back to this position.
    icon->startX = cX[i];
    icon->startY = cY[i];
    if (icon->label) icon->label->text = DisplayName(row, lang);
    FitSlotLabel(*icon);
    if (row.IsStart == 1 || levelDone) {
      obj->name = row.Label;
      Icon::ShowPicture(icon->icon.get(), row.Label);
      obj->AddComponent<engine::CircleCollider2D>(Icon::kColliderRadius);
    }
  }
}

}  // namespace game
