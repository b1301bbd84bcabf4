// The tutorial of the first levels: greeting, the hand loop, guided drags, last message.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/kit/PanelFade.h"
#include "game/level/GameManager.h"
#include "game/level/TutorialTable.h"

namespace game {
namespace {
constexpr engine::Vec2 kHandOnAnvil{65, -45};
}

// Fills the strings that the other tutorial steps pick by number, so it has to run before
// ShowTutorial puts up the greeting.
void GameManager::SetTextLabels() {
  // In the stored language, which the tutorial keeps even when the locale changes meanwhile.
  const engine::Localization& texts = engine().localization;
  const int locale = std::max(texts.FindLocale(lang), 0);
  for (size_t i = 0; i < strings.size(); ++i) strings[i] = texts.GetIn(kTutorialTexts[i], locale);
}

// The table entry is copied whenever the level has one, but the tutorial starts only with
// iconsToEnd at 2; otherwise isTutorial keeps its value.
void GameManager::ShowTutorial() {
  if (std::optional<TutorialLevel> t = FindTutorial(WORLD, level)) {
    tutorialIcon = t->items;
    tutorialHandX = t->handX;
    tutorialHandY = t->handY;
    if (textTutorial) textTutorial->text = strings[t->greeting];
    if (iconsToEnd == 2) {
      if (canvasTutorial) canvasTutorial->gameObject()->SetActive(true);
      // Drags and drops are ignored until OnTutorialNext sets this back to true.
      isDetectorActive = false;
      isTutorial = true;
      if (canvasTutorialBlocker) engine().tweens.Fade(canvasTutorialBlocker.get(), 1, 0.3f);
      if (engine::GameObject* popup = canvasTutorialPopup.get())
        BringPopupIn(popup, popup->transform().localPosition.y, kTutorialShownY, 1.f, engine::Ease::InOutBounce);
    }
  }
  // A separate copy, because TutorialLastStage clears isTutorial and leaves this one as it is.
  isTutorialLevel = isTutorial;
  if (isTutorialLevel && canvasButtons) canvasButtons->SetActive(false);
}

void GameManager::OnTutorialNext() {
  if (textTutorial) textTutorial->text = strings[7];
  isDetectorActive = true;
  ShowHand();
}

// Starts one round of the hand loop at the current stage's item. The fade-in and glide to the
// anvil take 1.8 s, MoveHand's wait and return 1.3 s, then ShowHand runs again, until the hand's
// tweens are killed.
void GameManager::ShowHand() {
  if (!hand) return;
  engine::GameObject* h = hand->gameObject();
  const engine::Vec2 at = HandAt(tutorialStage);
  h->transform().localPosition = {at.x, at.y, 0};
  h->SetActive(true);
  engine().tweens.Fade(h, 1, 0.5f);
  // Only the x tween carries the callback; a second one on y would start two rounds at once.
  engine().tweens.LocalMoveX(h, kHandOnAnvil.x, 1.3f).SetDelay(0.5f).OnComplete([this] { MoveHand(); });
  engine().tweens.LocalMoveY(h, kHandOnAnvil.y, 1.3f).SetDelay(0.5f);
}

void GameManager::MoveHand() {
  if (!hand) return;
  engine::GameObject* h = hand->gameObject();
  const engine::Vec2 at = HandAt(tutorialStage);
  engine()
      .tweens.LocalMoveX(h, at.x, 0.3f)
      .SetDelay(1.f)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([this] { ShowHand(); });
  engine()
      .tweens.LocalMoveY(h, at.y, 0.3f)
      .SetDelay(1.f)
      .SetEase(engine::Ease::OutCubic);
}

// Shows message `text`, moves on one stage and fades the hand out; with nextItem it comes back at
// the next item, without it the hand is switched off.
void GameManager::AdvanceTutorial(int text, float fade, bool nextItem) {
  if (textTutorial) textTutorial->text = strings[text];
  ++tutorialStage;
  if (!hand) return;
  engine::GameObject* h = hand->gameObject();
  // Drops the loop's pending callbacks, which would otherwise bring the hand back during the fade.
  engine().tweens.Kill(h);
  engine::Ref<engine::GameObject> handle(h);
  engine().tweens.Fade(h, 0, fade).OnComplete([this, handle, nextItem] {
    if (!handle) return;
    if (!nextItem) {
      handle->SetActive(false);
      return;
    }
    const engine::Vec2 at = HandAt(tutorialStage);
    handle->transform().localPosition = {at.x, at.y, 0};
    // The wait is a tween of the hand, so cancelling the hand's tweens cancels it too.
    engine().tweens.Fade(handle.get(), 0, 0).SetDelay(0.5f).OnComplete([this] { ShowHand(); });
  });
}

bool GameManager::PointerOverUI() const { return engine().events.IsPointerOverUI(); }

bool GameManager::IsTutorialIcon(const engine::Collider2D* c) const {
  return c && c->gameObject()->name == tutorialIcon[std::min(tutorialStage, 2)];
}

void GameManager::UpdateIconsTutorial() {
  engine::Input& input = engine().input;
  // Levels 1 and 2 let an item be dragged in stages 0 and 1, later levels in stages 0 to 2.
  int lastStage = level <= 2 ? 2 : 3;
  if (input.GetPointerDown()) {
    // A press on the UI clears col, so no icon lying under a button is dragged along.
    col = PointerOverUI() ? nullptr
                          : engine().physics.OverlapPoint(engine().ScreenToWorld(input.PointerPosition()));
    if (col) pressedAt_ = col->transform().Position();
  }
  bool movable = isDetectorActive && col && tutorialStage < lastStage && IsTutorialIcon(col.get());
  if (input.GetPointer() && movable) {
    mousePos = engine().ScreenToWorld(input.PointerPosition());
    engine::Transform& t = col->transform();
    t.SetPosition({mousePos.x, mousePos.y, t.Position().z});
  }
  if (!input.GetPointerUp() || !isDetectorActive) return;
  if (engine().events.ReleasedAsTap() && !PointerOverUI()) {
    // Only the item the hand shows can be chosen, as only it can be dragged.
    if (movable) col->transform().SetPosition(pressedAt_);
    // True means the waiting icon is gliding to the anvil; DropIconTutorial runs when it lands, so
    // it must not run now too.
    if (OnTap(movable ? col.get() : nullptr, engine().ScreenToWorld(input.PointerPosition()))) return;
  }
  DropIconTutorial(col.get());
}

// Judges the drop by how many colliders AnvilQuery finds, so the icon must already stand where it
// was let go. From level 3 on, the first item brings message 0 and stage 1, the second message 2
// and stage 2, and with the third the hand fades and CheckConnection tests the set.
void GameManager::DropIconTutorial(engine::Collider2D* dropped) {
  if (!isDetectorActive) return;
  colAll = AnvilQuery();
  bool pointed = IsTutorialIcon(dropped);
  if (colAll.size() == 1 && dropped) {
    if (pointed && tutorialStage == 0) AdvanceTutorial(0, 0.4f, true);
  } else if (colAll.size() == 2) {
    if (level <= 2) {
      if (pointed && tutorialStage == 1) AdvanceTutorial(1, 0.5f, false);
      CheckConnection(colAll);
    } else if (pointed && tutorialStage == 1) {
      AdvanceTutorial(2, 0.4f, true);
    }
  } else if (colAll.size() == 3) {
    if (hand) {
      engine::GameObject* h = hand->gameObject();
      engine().tweens.Kill(h);
      engine::Ref<engine::GameObject> handle(h);
      engine().tweens.Fade(h, 0, 0.5f).OnComplete([handle] {
        if (handle) handle->SetActive(false);
      });
    }
    CheckConnection(colAll);
  }
  if (dropped) {
    bool onAnvil = std::any_of(colAll.begin(), colAll.end(), [&](const auto& c) { return c == dropped; });
    if (!onAnvil) MoveIconToStart(dropped, colAll.empty() ? 0.3f : 0.2f, false);
  }
}

void GameManager::ScheduleTutorialEnd(const std::string& made) {
  if (EndsTutorial(WORLD, level, made)) Invoke(&GameManager::TutorialLastStage, 1.5f);
}

void GameManager::TutorialLastStage() {
  if (textTutorial) textTutorial->text = strings[3];
  if (canvasTutorialPopup) {
    if (engine().motion.reduced)
      engine().tweens.Fade(canvasTutorialPopup.get(), 0, 0.5f).SetDelay(5.f);
    else
      engine().tweens.LocalMoveY(canvasTutorialPopup.get(), kTutorialHiddenY, 0.5f).SetDelay(5.f);
  }
  if (canvasTutorialShadow) {
    engine::Ref<engine::FadingPanel> layer = canvasTutorial;
    // Ends at 5.2 + 0.3 = 5.5 s, just as the popup's 5 + 0.5 s does, so the layer is switched off
    // once both are gone.
    engine().tweens.Fade(canvasTutorialShadow.get(), 0, 0.3f).SetDelay(5.2f).OnComplete([layer] {
      if (layer) layer->gameObject()->SetActive(false);
    });
  }
  // Cleared at once, while the message still shows: a tapped icon that lands from now on goes to
  // DropIcon.
  isTutorial = false;
}

}  // namespace game
