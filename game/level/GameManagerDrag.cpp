// Dragging icons onto the anvil and testing what lies on it against the level's recipes.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"
#include "game/level/RecipeMatching.h"

namespace game {
namespace {
constexpr float kAnvilQueryRadius = 0.85f;

std::vector<std::string> NamesOf(const std::vector<engine::Ref<engine::Collider2D>>& list) {
  std::vector<std::string> names;
  for (const auto& c : list)
    if (c) names.push_back(c->gameObject()->name);
  return names;
}
}  // namespace

void GameManager::Update() {
  if (!IsRegistered()) return;
  if (isTutorial)
    UpdateIconsTutorial();
  else
    UpdateIcons();
  UpdateAnvil();
  UpdateAnvilLabels();
  UpdateMana();
  UpdateManaClock();
  UpdateBackKey();
  UpdateFinishTap();
}

void GameManager::UpdateAnvilLabels() {
  // Names of icons stacked on the anvil would print over each other. Every icon is a child
  // of the icon container, so the later sibling is drawn on top. The level never reorders
  // its icons, so the labels change only when what lies on the anvil does: most frames it
  // does not, and the icons are left alone.
  lyingNow_.clear();
  for (const auto& c : colAll)
    if (engine::Collider2D* hit = c.get()) lyingNow_.push_back(hit->gameObject());
  if (lyingNow_ == anvilLying_) return;
  anvilLying_.swap(lyingNow_);
  for (const auto& label : hiddenLabels_)
    if (label) label->opacity = 1;
  hiddenLabels_.clear();
  engine::GameObject* top = nullptr;
  for (engine::GameObject* o : anvilLying_)
    if (!top || o->GetSiblingIndex() > top->GetSiblingIndex()) top = o;
  for (engine::GameObject* o : anvilLying_) {
    Icon* icon = o->GetComponent<Icon>();
    if (o == top || !icon || !icon->label) continue;
    engine::GameObject* label = icon->label->gameObject();
    label->opacity = 0;
    hiddenLabels_.emplace_back(label);
  }
}

engine::Vec2 GameManager::AnvilCentre() const {
  // The icons' container sits on the anvil wherever the screen's shape has put it.
  if (iconsTransform) return iconsTransform->transform().Position().xy();
  int w = engine().screenWidth(), h = engine().screenHeight();
  // Screen y runs downwards here: the anvil sits `offset` x kAnvilY pixels above the centre.
  float upFromBottom = static_cast<float>(h / 2) + offset * kAnvilY;
  return engine().ScreenToWorld({static_cast<float>(w / 2), static_cast<float>(h) - upFromBottom});
}

std::vector<engine::Ref<engine::Collider2D>> GameManager::AnvilQuery() const {
  std::vector<engine::Ref<engine::Collider2D>> found;
  for (engine::Collider2D* c : engine().physics.OverlapCircleAll(AnvilCentre(), kAnvilQueryRadius * fieldScale))
    found.emplace_back(c);
  return found;
}

void GameManager::UpdateIcons() {
  engine::Input& input = engine().input;
  if (input.GetPointerDown()) {
    // A panel or control laid over the icons (out-of-mana panel, blocker) takes the press.
    col = PointerOverUI() ? nullptr
                          : engine().physics.OverlapPoint(engine().ScreenToWorld(input.PointerPosition()));
    // The finger wins over a return or flight still under way.
    if (col) engine().tweens.Kill(col->gameObject());
    if (col) pressedAt_ = col->transform().Position();
    if (col) engine().audio.PlayOneShot(audioClipArray[1]);
  }
  if (input.GetPointer() && col) {
    mousePos = engine().ScreenToWorld(input.PointerPosition());
    engine::Transform& t = col->transform();
    t.SetPosition({mousePos.x, mousePos.y, t.Position().z});
  }
  if (!input.GetPointerUp()) return;
  if (!engine().events.ReleasedAsTap() || PointerOverUI()) {
    if (col) selection_.Clear();  // a drag takes over from a selection
  } else {
    if (col) col->transform().SetPosition(pressedAt_);  // a tap picks nothing up
    if (OnTap(col.get(), engine().ScreenToWorld(input.PointerPosition())))
      return;  // the anvil is tested when the icon sent there arrives
  }
  DropIcon(col.get());
}

void GameManager::DropIcon(engine::Collider2D* dropped) {
  if (!isDetectorActive) return;
  colAll = AnvilQuery();
  if (colAll.size() >= 2) CheckConnection(colAll);
  if (dropped) {
    bool onAnvil = std::any_of(colAll.begin(), colAll.end(), [&](const auto& c) { return c == dropped; });
    if (!onAnvil) MoveIconToStart(dropped, colAll.empty() ? 0.3f : 0.2f, false);
  }
}

bool GameManager::ScrambledEquals(const std::vector<std::string>& list1,
                                  const std::vector<std::string>& list2) {
  return game::ScrambledEquals(list1, list2);
}

void GameManager::CheckConnection(const std::vector<engine::Ref<engine::Collider2D>>& list) {
  std::vector<std::string> names = NamesOf(list);
  // Whatever the test makes of them, the icons tested are no longer waiting for a tap.
  for (const auto& c : list)
    if (c && c->gameObject() == selection_.selected()) selection_.Clear();
  LevelRecipes recipes{connection, result, iconsNameList, isDone};
  std::optional<size_t> match = FindMatchingRecipe(recipes, names);
  if (match) {
    size_t k = *match;
    connectionsList = SplitRecipe(connection[k]);
    currentResult = result[k];
    currentCollision = list;
    isDetectorActive = false;
    phase_ = LevelPhase::Matching;
    UpdateButtons();  // no hint while the result is on its way
    MoveIconToCenter(list, 0.5f);
    Invoke(&GameManager::ShowAnimation, kCloudAfterDrop);
    Invoke(&GameManager::ShowResult, kResultAfterDrop);
    std::string made = currentResult;
    StartCoroutine(RunAfter(kSettledAfterDrop, [this, made] { ShowResultBackground(made); }));
    Invoke(&GameManager::HideAnimation, kSettledAfterDrop);
    ScheduleTutorialEnd(made);
    return;
  }
  if (!connection.empty()) connectionsList = SplitRecipe(connection.back());
  if (CheckForConnection3(list)) {
    if (engine::GameObject* banner = tripleHint ? tripleHint->gameObject() : nullptr) {
      banner->transform().localPosition.y = kBannerY;
      banner->SetActive(true);
      engine().tweens.Fade(banner, 1, 0.5f);
      engine().tweens.Fade(banner, 0, 0.5f).SetDelay(2.f);
      engine().tweens.LocalMoveY(banner, kBannerRiseTo, 3.f);
    }
    return;
  }
  UpdateMoves();
  OnWrongTry();
  MoveIconToStart(list, 0.3f, true);
}

bool GameManager::CheckForConnection3(const std::vector<engine::Ref<engine::Collider2D>>& list) {
  LevelRecipes recipes{connection, result, iconsNameList, isDone};
  return IsPartOfMissingTriple(recipes, NamesOf(list));
}

void GameManager::MoveIconToCenter(const std::vector<engine::Ref<engine::Collider2D>>& list, float time) {
  for (const auto& c : list) {
    if (!c) continue;
    float glide = engine().motion.Glide(time);
    engine().tweens.LocalMoveX(c->gameObject(), 0, glide).SetEase(engine::Ease::OutBack);
    engine().tweens.LocalMoveY(c->gameObject(), 0, glide).SetEase(engine::Ease::OutBack);
  }
}

void GameManager::MoveIconToStart(engine::Collider2D* c, float time, bool playSound) {
  if (!c) return;
  if (playSound) engine().audio.PlayOneShot(audioClipArray[3]);
  Icon* icon = c->gameObject()->GetComponent<Icon>();
  if (!icon) return;
  float glide = engine().motion.Glide(time);
  engine().tweens.LocalMoveX(c->gameObject(), icon->startX, glide).SetEase(engine::Ease::OutBack);
  engine().tweens.LocalMoveY(c->gameObject(), icon->startY, glide).SetEase(engine::Ease::OutBack);
  HideSlotLabelWhileReturning(*icon, glide);
}

void GameManager::HideSlotLabelWhileReturning(const Icon& returning, float time) {
  // The other copy of the slot waits there with the same name: two names a little apart
  // would read as one garbled word until the returning icon lands on it.
  const size_t i = static_cast<size_t>(returning.id);
  if (i >= icons.size() || i >= iconsSecond.size()) return;
  engine::GameObject* other = icons[i].get() == returning.gameObject() ? iconsSecond[i].get() : icons[i].get();
  Icon* partner = other ? other->GetComponent<Icon>() : nullptr;
  if (!partner || !partner->label) return;
  engine::GameObject* name = partner->label->gameObject();
  engine().tweens.Kill(name);
  name->opacity = 0;
  engine().tweens.Fade(name, 1, 0).SetDelay(time);
}

void GameManager::MoveIconToStart(const std::vector<engine::Ref<engine::Collider2D>>& list, float time,
                                  bool playSound) {
  if (playSound) engine().audio.PlayOneShot(audioClipArray[3]);
  for (const auto& c : list) MoveIconToStart(c.get(), time, false);
}

void GameManager::MoveIconToStartQuick() {
  for (const auto& c : currentCollision) {
    if (!c) continue;
    Icon* icon = c->gameObject()->GetComponent<Icon>();
    if (!icon) continue;
    engine().tweens.LocalMoveX(c->gameObject(), icon->startX, 0);
    engine().tweens.LocalMoveY(c->gameObject(), icon->startY, 0);
  }
  isDetectorActive = true;
}

void GameManager::UpdateAnvil() {
  colAll = AnvilQuery();
  engine::GameObject* a = anvil ? anvil->gameObject() : nullptr;
  if (!a) return;
  if (!colAll.empty() && !isAnvilAnimation) {
    isAnvilAnimation = true;
    // A reset still running would end by clearing the flag and a second pulse would start.
    engine().tweens.Kill(a);
    ExpandAnvil(a, 0.5f, 1.15f, 0.95f);
  } else if (colAll.empty() && isAnvilAnimation) {
    isAnvilAnimation = false;
    engine().tweens.Kill(a);
    ResetAnvil(a, 0.5f);
  }
}

void GameManager::ExpandAnvil(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (engine().motion.reduced) return;  // no pulse for calm motion
  engine().tweens.Scale(h, scaleMax, time).SetEase(engine::Ease::OutCirc).OnComplete([=, this] {
    ShrinkAnvil(h, time, scaleMax, scaleMin);
  });
}

void GameManager::ShrinkAnvil(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (engine().motion.reduced) return;  // no pulse for calm motion
  engine().tweens.Scale(h, scaleMin, time).SetEase(engine::Ease::InSine).OnComplete([=, this] {
    ExpandAnvil(h, time, scaleMax, scaleMin);
  });
}

void GameManager::ResetAnvil(engine::GameObject* h, float time) {
  engine().tweens.Scale(h, 1, time).SetEase(engine::Ease::OutCirc).OnComplete([this] {
    isAnvilAnimation = false;
  });
}

void GameManager::Expand(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (engine().motion.reduced) return;  // no pulse for calm motion
  engine().tweens.Scale(h, scaleMax, time).SetEase(engine::Ease::OutCirc).OnComplete([=, this] {
    Shrink(h, time, scaleMax, scaleMin);
  });
}

void GameManager::Shrink(engine::GameObject* h, float time, float scaleMax, float scaleMin) {
  if (engine().motion.reduced) return;  // no pulse for calm motion
  engine().tweens.Scale(h, scaleMin, time).SetEase(engine::Ease::InCirc).OnComplete([=, this] {
    Expand(h, time, scaleMax, scaleMin);
  });
}

engine::Routine GameManager::RunAfter(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  action();
}

}  // namespace game
