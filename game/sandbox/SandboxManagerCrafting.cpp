// Crafting on the sandbox board: matching two dropped icons against the sandbox recipes,
// the result panel, the result icon, the final panel, and the pairs that make nothing.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/ShelfReveal.h"
#include "game/sandbox/TriedPairs.h"

namespace game {
namespace {
// Index of the first match, or -1, which callers must test before using it as a position.
int PositionOf(const std::vector<std::string>& list, const std::string& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void ShowPicture(engine::Image* image, const std::string& label) {
  if (image) image->sprite = "icons/" + label;
}
}  // namespace

// Icon names are the item labels, so they are joined with a comma and looked up as a recipe.
// Either icon may report the contact, so both orders are tried; if both exist, the one starting
// with object2's name wins.
void SandboxManager::CheckConnection(engine::GameObject* object1, engine::GameObject* object2) {
  if (!object1 || !object2) return;
  const std::string a = object1->name, b = object2->name;
  int i1 = PositionOf(dbConnections, a + "," + b);
  int i2 = PositionOf(dbConnections, b + "," + a);
  int index = i2 >= 0 ? i2 : i1;
  // Stands before the miss check, so while a craft runs other contacts neither start a second one
  // nor count as failed pairs. CreateResultIcon clears the flag.
  if (isConnecting) return;
  if (index < 0) {
    OnMissedPair(object1, object2);
    return;
  }
  engine::Vec3 target = object2->transform().Position();
  float glide = engine().motion.Glide(0.2f);
  engine().tweens.MoveX(object1, target.x, glide);
  engine().tweens.MoveY(object1, target.y, glide);
  isConnecting = true;
  // The hinted pair has now been made, in whichever order it was dropped, so the hint panel goes
  // and the hint button follows the balance again.
  if (canvasHint && (currentHint == a + "," + b || currentHint == b + "," + a)) {
    HidePanel(canvasHint.get());
    UpdateButtons();
  }
  const std::string result = dbResult[static_cast<size_t>(index)];
  PlaySound("sounds/craft");
  StartCoroutine(CreateResultIcon(result, object1, object2));
  // Raises `connected` before CreateResultIcon wakes from its wait and tests it for 10.
  ShowResult(result, a, b);
}

void SandboxManager::ShowResult(const std::string& result, const std::string& object1,
                                const std::string& object2) {
  // Relies on the collected list still being the one from before this craft; CreateResultIcon
  // reloads it later.
  bool isNew = std::find(dbCollectedLabel.begin(), dbCollectedLabel.end(), result) == dbCollectedLabel.end();
  if (isNew) ++connected;
  if (crNew) crNew->SetActive(isNew);
  // `connected` is read when the panel has gone, not now. After a tenth discovery CreateResultIcon
  // has reset it by then, so the slider target does not jump to 1.
  DropPanelIn(canvasResult.get(), kPanelShownFor, [this, isNew] {
    if (!isNew) return;
    ShowAnimationDiscovery();
    sliderValue = static_cast<float>(connected) / 10.f;
  });
  ShowPicture(crItem3.get(), result);
  ShowPicture(crItem2.get(), object1);
  ShowPicture(crItem1.get(), object2);
  if (crTxt3) crTxt3->text = DisplayName(result);
  if (crTxt1) crTxt1->text = DisplayName(object2);
  if (crTxt2) crTxt2->text = DisplayName(object1);
}

// The label is taken by value because the routine outlives the caller's local string. The icons
// come as Refs and are tested after the wait, since they may be gone by then.
engine::Routine SandboxManager::CreateResultIcon(std::string result, engine::Ref<engine::GameObject> object1,
                                                 engine::Ref<engine::GameObject> object2) {
  co_await engine::WaitForSeconds(0.15f);
  engine::Vec3 at = object1 ? object1->transform().Position() : engine::Vec3{0, 0, 0};
  CreateIcon(result, {at.x, at.y});
  if (object1) engine().Destroy(object1.get());
  if (object2) engine().Destroy(object2.get());
  isConnecting = false;
  BootScene* boot = BootScene::Instance();
  // Stored before LoadCollectedIcons below, which reads the count and the shelf back from the
  // database.
  boot->DBSetSandboxCollected(result, 1);
  if (connected == 10) {
    sliderValue = 0;
    connected = 0;
    if (slider) slider->SetValue(0);
    ShowPig();
  }
  // The count before the reload tells a discovery from a repeat: only when it grows is the result
  // revealed on the shelf.
  const int known = currentIcon;
  LoadCollectedIcons();
  if (currentIcon > known && scrollViewBottom)
    if (auto* reveal = scrollViewBottom->gameObject()->GetComponent<ShelfReveal>())
      reveal->Reveal(PositionOf(dbCollectedLabel, result), result);
  // The result panel is gone after 4.5 s, so a delay of 6 s keeps the tip from overlapping it.
  if (currentIcon == 24) Invoke(&SandboxManager::ShowTip, 6.f);
  if (currentIcon == iconsCount) {
    SetButtonEnabled(btnBook.get(), false);
    SetButtonEnabled(btnHint.get(), false);
    Invoke(&SandboxManager::ShowFinal, 2.f);
  }
}

void SandboxManager::ShowAnimationDiscovery() {
  if (!animationDiscovery) return;
  animationDiscovery->SetActive(true);
  if (auto* animator = animationDiscovery->GetComponent<engine::Animator>()) animator->Play("pig");
}

void SandboxManager::ShowFinal() { ShowPanel(canvasFinal.get()); }

// Handles a contact with no recipe: a new pair is stored without a mark, and one tried before
// shows the mark instead.
void SandboxManager::OnMissedPair(engine::GameObject* object1, engine::GameObject* object2) {
  // Both icons of one contact may report it in the same frame: the pair counts once.
  long long frame = engine().time.frameCount;
  bool sameContact = frame == missFrame_ &&
                     ((missA_ == object1 && missB_ == object2) || (missA_ == object2 && missB_ == object1));
  if (sameContact) return;
  missA_ = object1;
  missB_ = object2;
  missFrame_ = frame;
  // Only the player's own drop is answered; the selected window is 0.1 s.
  const bool byDrop = dropped_ && (dropped_ == object1 || dropped_ == object2) &&
                      engine().time.time - droppedAt_ < 0.2;
  // Set before the tried check, so first and repeated misses are both felt. Update acts on it
  // through FeelMissedPairAfterContacts.
  if (byDrop) {
    feelA_ = object1;
    feelB_ = object2;
  }
  BootScene* boot = BootScene::Instance();
  if (IsPairTried(*boot, object1->name, object2->name)) {
    // Between the two, which are nudged apart.
    engine::Vec3 at = object1->transform().Position();
    ShowTriedMark({(at.x + object2->transform().Position().x) / 2, at.y});
    return;
  }
  StoreTriedPair(*boot, object1->name, object2->name);
}

void SandboxManager::ShowTriedMark(engine::Vec2 world) {
  if (!triedMark) return;
  engine::GameObject* mark = triedMark->gameObject();
  engine::TweenManager& tweens = engine().tweens;
  // Without this, the delayed fade-out of an earlier mark would hide the new one too soon.
  tweens.Kill(mark);
  mark->SetActive(true);
  mark->SetAsLastSibling();
  // Above the icon, where the finger does not hide it.
  // On the screen whole, however near its side the pair lies.
  const float half = mark->transform().Size().x / 2 / engine::Canvas::kUnitsPerWorldUnit;
  // The left edge's world x, negated, serves as the right edge, so the view must be centred on x =
  // 0. With an edge at -3 and half = 0.5, side is 2.5 and a pair at 2.8 is marked at 2.5. The mark
  // must be no wider than the screen, or the clamp bounds would cross.
  const float side = -engine().ScreenToWorld({0, 0}).x - half;
  mark->transform().SetPosition({std::clamp(world.x, -side, side), world.y + 0.75f, 0});
  triedMark->SetOpacity(0);
  mark->transform().localScale = {0.8f, 0.8f, 1};
  tweens.Fade(mark, 1, 0.15f);
  tweens.Scale(mark, 1, 0.25f).SetEase(engine::Ease::OutBack);
  engine::Ref<engine::GameObject> handle(mark);
  // Starts well after the 0.15 s fade-in has ended and finishes at 1.5 s; the handle is tested
  // because the mark may be destroyed before that.
  tweens.Fade(mark, 0, 0.3f).SetDelay(1.2f).OnComplete([handle] {
    if (handle) handle->SetActive(false);
  });
}

}  // namespace game
