/*
 * Connects click and back-key components to panels, buttons and scenes. Each click component finds
 * its button in Start and adds a listener that reads its target only when the tap comes.
 */
#include "game/boot/GenericButtons.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/kit/PanelFade.h"

namespace game {
namespace {
engine::Button* ButtonOf(engine::Behaviour* owner, engine::Ref<engine::Button>& btn) {
  if (!btn) btn = engine::Ref<engine::Button>(owner->gameObject()->GetComponent<engine::Button>());
  return btn.get();
}
}  // namespace

void ButtonHideCanvas::Start() {
  engine::Button* b = ButtonOf(this, btn);
  if (!b) return;
  b->onClick.AddListener(this, [this] { HidePanel(canvas.get()); });
}

void ButtonShowCanvas::Start() {
  engine::Button* b = ButtonOf(this, btn);
  if (!b) return;
  b->onClick.AddListener(this, [this] { ShowPanel(canvas.get()); });
}

void HideCanvasOnBack::OnBackKey() {
  // An object without a FadingPanel has nothing to close by that route, so it is deactivated
  // directly.
  if (auto* panel = gameObject()->GetComponent<engine::FadingPanel>())
    ClosePanelNow(panel);
  else
    gameObject()->SetActive(false);
}

void ButtonOnBack::OnBackKey() {
  if (btn) btn->Click();
}

void ButtonLoadScene::Start() {
  engine::Button* b = ButtonOf(this, btn);
  if (!b) return;
  b->onClick.AddListener(this, [this] { engine().scenes.LoadSceneAsync(scene); });
}

void Loader::OnEnable() {
  if (!loader) return;
  engine::GameObject* spinner = loader->gameObject();
  // OnEnable runs again at each showing: the old turn is killed and the angle set back to 0, so
  // the relative turn does not start from a leftover angle.
  engine().tweens.Kill(spinner);
  spinner->transform().localRotation = 0;
  engine().tweens.RotateZ(spinner, -360, 2.5f).SetRelative().SetLoops(-1, engine::LoopType::Restart);
}

void Loader::OnDisable() {
  if (loader) engine().tweens.Kill(loader->gameObject());
}

}  // namespace game
