// Crafted results, level completion, coins, rewarded advertisements and leaving the level.
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"

namespace game {
namespace {
void SetPicture(const engine::Ref<engine::Image>& image, const std::string& label) {
  if (image) image->sprite = "icons/" + label;
}
}  // namespace

int GameManager::SlotOf(const std::string& label) const {
  for (size_t i = 0; i < iconsNameList.size(); ++i)
    if (iconsNameList[i] == label) return static_cast<int>(i);
  return -1;
}

void GameManager::ShowAnimation() {
  if (!poof) return;
  poof->SetActive(true);
  if (auto* animator = poof->GetComponent<engine::Animator>()) animator->Play("cloud");
}

void GameManager::HideAnimation() {
  if (poof) poof->SetActive(false);
}

void GameManager::ShowResult() {
  if (phase_ == LevelPhase::Matching) phase_ = LevelPhase::Playing;
  int i = SlotOf(currentResult);
  if (i < 0) return;  // every result is one of the level's items
  isDone[i] = 1;
  ClearHint();
  MoveIconToStartQuick();
  --iconsToEnd;
  if (textCounter) textCounter->text = std::to_string(iconsCount - iconsToEnd);
  std::erase(iconsResultList, currentResult);

  engine::GameObject* front = icons[i].get();
  if (front) {
    front->name = currentResult;
    front->AddComponent<engine::CircleCollider2D>(Icon::kColliderRadius);
    if (Icon* icon = front->GetComponent<Icon>()) {
      Icon::ShowPicture(icon->icon.get(), currentResult);
      front->transform().localPosition = {0, 0, front->transform().localPosition.z};
      float flight = engine().motion.Glide(0.3f);
      engine().tweens.LocalMoveX(front, icon->startX, flight).SetDelay(1.f).SetEase(engine::Ease::OutSine);
      engine().tweens.LocalMoveY(front, icon->startY, flight).SetDelay(1.f).SetEase(engine::Ease::OutSine);
    }
  }
  if (engine::GameObject* second = iconsSecond[i].get()) {
    second->name = currentResult;
    second->AddComponent<engine::CircleCollider2D>(Icon::kColliderRadius);
  }
  if (iconsToEnd == 0) {
    // The last item is made: the level is finished whatever happens next, so it is stored
    // before its result; the player sees the finish 2 s later.
    StoreLevelFinished();
    if (canvasBlocker) canvasBlocker->gameObject()->SetActive(true);
    Invoke(&GameManager::ShowNextLevelButton, kFinishAfterLastResult);
  }
  engine().audio.PlayOneShot(audioClipArray[0]);
  ShowResultPopup();
  BootScene::Instance()->DBSetIsStart(iconLevel, currentResult);
}

void GameManager::ShowResultBackground(const std::string& resultLabel) {
  int i = SlotOf(resultLabel);
  if (i < 0) return;
  if (engine::GameObject* second = iconsSecond[i].get())
    if (Icon* icon = second->GetComponent<Icon>()) Icon::ShowPicture(icon->icon.get(), resultLabel);
  if (engine::GameObject* marker = backgroundIcons[i].get())
    if (auto* image = marker->GetComponent<engine::Image>()) image->sprite = "icons/" + resultLabel;
}

void GameManager::ShowResultPopup() {
  size_t n = connectionsList.size();
  engine::FadingPanel* panel = n == 2 ? result2Canvas.get() : n == 3 ? result3Canvas.get() : nullptr;
  if (!panel) return;
  engine::GameObject* p = panel->gameObject();
  p->SetActive(true);
  BringPopupIn(p, kPopupHiddenY, kPopupShownY, 1.f, engine::Ease::InOutBounce);
  engine().tweens.Fade(p, 0, 0.5f).SetDelay(4.f);
  // Ready for the next popup: back below the screen, opaque.
  engine().tweens.LocalMoveY(p, kPopupHiddenY, 0).SetDelay(5.f);
  engine().tweens.Fade(p, 1, 0).SetDelay(5.f);
  // Ingredients in recipe order, then the result: crItem1..3 or crItem4..7.
  size_t first = n == 2 ? 0 : 3;
  for (size_t k = 0; k < n; ++k) SetPicture(crItem[first + k], connectionsList[k]);
  SetPicture(crItem[first + n], currentResult);
}

void GameManager::ShowNextLevelButton() {
  // A skip during a match's last 0.6 s and that match's own finish both lead here.
  if (phase_ == LevelPhase::Finished) return;
  StoreLevelFinished();
  phase_ = LevelPhase::Finished;
  selection_.Clear();  // nothing waits for a second tap under the finish
  StartCoroutine(ShowSmallCoins());
  engine().audio.PlayOneShot(audioClipArray[2]);
  ShowPanel(canvasBlocker.get(), 0.3f);
  if (level == MAX_LEVEL) {
    ShowPanel(FinalPanelOfWorld(), 0.2f);
    return;
  }
  if (isLevelDone) {
    if (nextLevel) nextLevel->gameObject()->SetActive(true);
    if (nextLevelShadow) nextLevelShadow->gameObject()->SetActive(false);
    return;
  }
  // The way on comes first; the offer to double the reward follows it.
  ShowNextLevelControl();
  Invoke(&GameManager::ShowDoubleRewardOffer, 1.f);
}

void GameManager::ShowDoubleRewardOffer() {
  if (nextLevelShadow) nextLevelShadow->gameObject()->SetActive(true);
  if (!nextRewardedAd) return;
  nextRewardedAd->gameObject()->SetActive(true);
  Expand(nextRewardedAd->gameObject(), 0.7f, 1.28f, 1.16f);
}

engine::FadingPanel* GameManager::FinalPanelOfWorld() const {
  const std::vector<World>& worlds = BootScene::Instance()->Worlds();
  const bool gameDone = WORLD >= 0 && WORLD < static_cast<int>(worlds.size()) &&
                        worlds[WORLD].finalPanel == FinalPanel::GameDone;
  return gameDone ? canvasFinal.get() : canvasFinalSimply.get();
}

void GameManager::StoreLevelFinished() {
  if (Stored()) return;
  phase_ = LevelPhase::Finishing;
  BootScene* boot = BootScene::Instance();
  // One transaction: a quit or kill keeps the done mark and its reward together.
  boot->dbManager.BeginTransaction();
  boot->DBSetLevelDone(level, stars);
  int before = boot->DBGetCoins();
  int after = AddCoins(before, COINS_NEXTLVL);
  if (after != before) boot->DBSetCoins(after - before);
  boot->dbManager.Commit();
  boot->DBSetCollected(iconsNameList);
  // The display counts the reward up later, with the finish the player sees.
  unshownReward_ = after - before;
  // Nothing is left to skip or hint while the finish plays.
  SetButtonEnabled(buttonSkip.get(), false, 0.4f);
  SetButtonEnabled(buttonHint.get(), false, 0.4f);
}

void GameManager::ShowNextLevelControl() {
  if (nextLevel) nextLevel->gameObject()->SetActive(true);
}

engine::Routine GameManager::ShowSmallCoins() {
  const double due = engine().time.time + kRewardAfterFinish;
  engine::WaitUntil wait([this, due] { return hurry_ || engine().time.time >= due - 1e-6; });
  co_await wait;
  int shown = AddCoins(BootScene::Instance()->DBGetCoins(), -unshownReward_);
  int reward = std::exchange(unshownReward_, 0);
  if (!coinCounter) co_return;
  coinCounter->CountUp(shown, AddCoins(shown, reward));
  if (hurry_) coinCounter->Show(coinCounter->newCoins);
}

void GameManager::GrantCoins(int amount) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  int before = boot->DBGetCoins();
  int after = AddCoins(before, amount);
  if (after != before) boot->DBSetCoins(after - before);  // earned even with nothing to show it
  // The display leaves out a level reward that is still to be counted up.
  if (coinCounter) coinCounter->CountUp(AddCoins(before, -unshownReward_), AddCoins(after, -unshownReward_));
}

void GameManager::ShowAnimationCoin() {
  if (coinCounter) coinCounter->ShowAnimationCoin();
}

void GameManager::HideAnimationCoin() {
  if (coinCounter) coinCounter->HideAnimationCoin();
}

void GameManager::UpdateCoins() {
  // A stored level reward waits for its count-up.
  if (coinCounter) coinCounter->Show(AddCoins(BootScene::Instance()->DBGetCoins(), -unshownReward_));
  UpdateButtons();
}

void GameManager::Skip() {
  if (DisplayedCoins() < COINS_SKIP || Stored()) return;
  if (canvasTutorial) canvasTutorial->gameObject()->SetActive(false);
  BootScene::Instance()->DBSetCoins(-COINS_SKIP);
  UpdateCoins();
  ShowNextLevelButton();
}

void GameManager::ShowRewarded(bool isDoubleReward, bool isManaReward) {
  isDoubleRewarded = isDoubleReward;
  isMana = isManaReward;
  if (rewardedOffer) rewardedOffer->Offer();
}

void GameManager::OnRewardedEarned() {
  if (isDoubleRewarded) {
    CancelInvoke(&GameManager::ShowDoubleRewardOffer);  // paid already: not offered again
    if (nextLevelShadow) nextLevelShadow->gameObject()->SetActive(false);
    if (nextRewardedAd) nextRewardedAd->gameObject()->SetActive(false);
    GrantCoins(COINS_DOUBLE);
    UpdateButtons();
    return;
  }
  if (isMana) {
    RefillMana();  // a watched advertisement pays for the refill itself
    UpdateButtons();
    return;
  }
  GrantCoins(COINS_AD);
  UpdateButtons();
}

void GameManager::LoadNextLevel() {
  if (leaving_) return;
  leaving_ = true;
  hurry_ = false;
  BootScene* boot = BootScene::Instance();
  boot->DBSetCollected(iconsNameList);
  engine().tweens.KillSceneTweens();
  // The loader's "Loading..." must not be read over "Next level" and the offer.
  for (engine::GameObject* control : {nextLevel ? nextLevel->gameObject() : nullptr,
                                      nextRewardedAd ? nextRewardedAd->gameObject() : nullptr,
                                      nextLevelShadow ? nextLevelShadow->gameObject() : nullptr})
    if (control) control->SetActive(false);
  boot->LogLevelEnd(level, WORLD);
  if (level < MAX_LEVEL) {
    ShowLoader(1.45f);
    boot->currentLevel = level + 1;
    StartCoroutine(LoadScene());
  } else {
    boot->world = -1;
    ShowLoader(1.45f);
    StartCoroutine(LoadMenuScene());
  }
}

void GameManager::ShowLoader(float time) {
  if (loaderCanvas) loaderCanvas->Show(time);
}

void GameManager::HideLoader() {
  if (loaderCanvas) loaderCanvas->Hide();
}

engine::Routine GameManager::LoadScene() {
  const double due = engine().time.time + kLeaveWait;
  engine::WaitUntil wait([this, due] { return hurry_ || engine().time.time >= due - 1e-6; });
  co_await wait;
  engine().scenes.LoadSceneAsync(kSceneLevel);
}

engine::Routine GameManager::LoadMenuScene() {
  co_await engine::WaitForSeconds(0.2f);
  engine().scenes.LoadSceneAsync(kSceneMenu);
}

}  // namespace game
