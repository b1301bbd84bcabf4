#include "game/boot/GenericButtons.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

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
  b->onClick.AddListener(this, [this] {
    engine::FadingPanel* panel = canvas.get();
    if (!panel) return;
    engine::GameObject* target = panel->gameObject();
    engine::Ref<engine::GameObject> handle(target);
    engine().tweens.Kill(target);  // a show still fading in must not win afterwards
    engine().tweens.Fade(target, 0, 0.1f).OnComplete([handle] {
      if (handle) handle->SetActive(false);
    });
  });
}

void ButtonShowCanvas::Start() {
  engine::Button* b = ButtonOf(this, btn);
  if (!b) return;
  b->onClick.AddListener(this, [this] {
    engine::FadingPanel* panel = canvas.get();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    engine().tweens.Kill(panel->gameObject());  // nor a hide still fading out
    engine().tweens.Fade(panel->gameObject(), 1, 0.1f);
  });
}

void HideCanvasOnBack::OnBackKey() {
  engine().tweens.Kill(gameObject());
  if (auto* panel = gameObject()->GetComponent<engine::FadingPanel>()) panel->SetOpacity(0);
  gameObject()->SetActive(false);
}

void ButtonLoadScene::Start() {
  engine::Button* b = ButtonOf(this, btn);
  if (!b) return;
  b->onClick.AddListener(this, [this] { engine().scenes.LoadSceneAsync(scene); });
}

void Loader::OnEnable() {
  if (!loader) return;
  engine::GameObject* spinner = loader->gameObject();
  engine().tweens.Kill(spinner);
  spinner->transform().localRotation = 0;
  engine().tweens.RotateZ(spinner, -360, 2.5f).SetRelative().SetLoops(-1, engine::LoopType::Restart);
}

void Loader::OnDisable() {
  if (loader) engine().tweens.Kill(loader->gameObject());
}

}  // namespace game
