#include "game/kit/PanelFade.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FadingPanel.h"
#include "game/kit/Sounds.h"

namespace game {

void ShowPanel(engine::FadingPanel* panel, float time) {
  if (!panel) return;
  engine::GameObject* target = panel->gameObject();
  // Only a panel that was closed makes its sound: a fade restarted on an open one is no opening.
  if (!target->activeSelf()) target->engine().audio.PlayOneShot(kSoundPanel);
  target->SetActive(true);
  engine::TweenManager& tweens = target->engine().tweens;
  tweens.Kill(target);  // a hide still fading out must not win afterwards
  tweens.Fade(target, 1, time);
}

void HidePanel(engine::FadingPanel* panel, float time) {
  if (!panel) return;
  engine::GameObject* target = panel->gameObject();
  engine::Ref<engine::GameObject> handle(target);
  engine::TweenManager& tweens = target->engine().tweens;
  tweens.Kill(target);  // nor a show still fading in
  tweens.Fade(target, 0, time).OnComplete([handle] {
    if (handle) handle->SetActive(false);
  });
}

void BringPopupIn(engine::GameObject* popup, float fromY, float toY, float time, engine::Ease ease) {
  if (!popup) return;
  engine::Engine& e = popup->engine();
  e.tweens.Kill(popup);
  if (e.motion.reduced) {
    popup->transform().localPosition.y = toY;
    popup->opacity = 0;
    e.tweens.Fade(popup, 1, kPopupFadeInTime);
    return;
  }
  popup->opacity = 1;
  popup->transform().localPosition.y = fromY;
  e.tweens.LocalMoveY(popup, toY, time).SetEase(ease);
}

void ClosePanelNow(engine::FadingPanel* panel) {
  if (!panel) return;
  panel->gameObject()->engine().tweens.Kill(panel->gameObject());  // a fade-in would raise it again
  panel->gameObject()->SetActive(false);
  panel->SetOpacity(0);
}

void TogglePanel(engine::FadingPanel* panel) {
  if (!panel) return;
  if (panel->gameObject()->activeSelf())
    ClosePanelNow(panel);
  else
    ShowPanel(panel);
}

}  // namespace game
