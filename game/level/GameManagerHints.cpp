// Hints: pulsing circles on the ingredients of a recipe that can be made now.
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/level/GameManager.h"

namespace game {
namespace {
constexpr float kDisabledByHint = 0.3f;
}

int GameManager::FindHintSlot(std::vector<std::string>& ingredients) const {
  BootScene* boot = BootScene::Instance();
  for (size_t i = 0; i < iconsNameList.size(); ++i) {
    if (isDone[i] != 0) continue;
    std::vector<std::string> parts = boot->DBGetConnectionsArray(iconLevel, iconsNameList[i]);
    bool makeable = !parts.empty() && std::none_of(parts.begin(), parts.end(), [&](const std::string& p) {
      return std::find(iconsResultList.begin(), iconsResultList.end(), p) != iconsResultList.end();
    });
    if (makeable) {
      ingredients = std::move(parts);
      return static_cast<int>(i);
    }
  }
  return -1;
}

void GameManager::ShowNewHint() {
  // A result on its way is still missing for the search, and its arrival clears the marks.
  if (DisplayedCoins() < COINS_HINT || iconsToEnd <= 0 || matchUnderWay_) return;
  // Searched before paying, so a press that finds nothing costs nothing.
  std::vector<std::string> parts;
  if (FindHintSlot(parts) < 0) return;
  BootScene::Instance()->DBSetCoins(-COINS_HINT);
  UpdateCoins();
  hintCount = static_cast<int>(parts.size());
  size_t shown = std::min<size_t>(parts.size(), 3);
  for (size_t k = 0; k < shown; ++k) ShowIconHighlight(parts[k]);
  SetButtonEnabled(buttonHint.get(), false, kDisabledByHint);
  if (parts.size() >= 2 && parts[0] == parts[1]) ShowHintDouble(parts[1]);
}

void GameManager::ShowHint() {
  if (DisplayedCoins() < COINS_HINT || matchUnderWay_) return;
  if (hintCount == 0) {
    std::vector<std::string> parts;
    int target = FindHintSlot(parts);
    if (target < 0 || parts.size() < 2) return;
    BootScene::Instance()->DBSetCoins(-COINS_HINT);
    UpdateCoins();
    hintCount = static_cast<int>(parts.size());
    // A three-item recipe keeps its second and third ingredients for the later presses.
    hintItem = hintCount == 2 ? std::array<std::string, 2>{parts[0], parts[1]}
                              : std::array<std::string, 2>{parts[1], parts[2]};
    ShowIconHighlight(iconsNameList[target]);
    ShowIconHighlight(parts[0]);
    return;
  }
  if (hintIndex + 1 >= hintCount) return;  // everything is shown already
  BootScene::Instance()->DBSetCoins(-COINS_HINT);
  UpdateCoins();
  ++hintIndex;
  bool lastStep = hintCount == hintIndex + 1;
  const std::string& next = hintCount == 2 ? hintItem[hintIndex] : hintItem[hintIndex - 1];
  if (hintItem[0] == hintItem[1] && lastStep)
    ShowHintDouble(hintItem[1]);
  else
    ShowIconHighlight(next);
  if (lastStep) SetButtonEnabled(buttonHint.get(), false, kDisabledByHint);
}

engine::GameObject* GameManager::AddHintMarker(const std::string& sprite, engine::Vec2 at) {
  engine::GameObject* marker = engine().CreateObject("hint");
  auto* image = marker->AddComponent<engine::Image>(sprite);
  image->raycastTarget = false;
  image->SetNativeSize();
  if (marker->transform().Size().x == 0) marker->transform().SetSize({150, 150});
  marker->SetParent(hintCanvas.get(), false);
  marker->transform().localPosition = {at.x, at.y, 0};
  marker->transform().localScale = {1, 1, 1};
  Expand(marker, 0.5f, 1.1f, 0.9f);
  return marker;
}

void GameManager::ShowIconHighlight(const std::string& name) {
  int i = SlotOf(name);
  if (i < 0 || !hintCanvas) return;
  AddHintMarker("game/bluecircle", {cX[i], cY[i]});
}

void GameManager::ShowHintDouble(const std::string& name) {
  int i = SlotOf(name);
  if (i < 0 || !hintCanvas) return;
  // Up and to the side facing the anvil, so a slot at the screen's edge keeps it on screen.
  float dx = cX[i] < 0 ? 50.f : -50.f;
  AddHintMarker("game/x2icon", {cX[i] + dx, cY[i] + 50});
}

}  // namespace game
