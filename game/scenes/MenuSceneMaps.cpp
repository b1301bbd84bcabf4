// The world maps of the menu: one tall scrolling picture per world with a pin per level
// along its road and the pins of the world's two safes beside it.
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/BootScene.h"
#include "game/kit/ScreenEdges.h"
#include "game/menu/MapRoad.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuManager.h"
#include "game/menu/Safes.h"
#include "game/menu/ScrollWorld.h"
#include "game/scenes/MenuSceneParts.h"

namespace game::menu_layout {
namespace {

using engine::Vec2;
using namespace kit;

// A pin's picture stands on its needle: the pin's centre sits this far above its spot.
constexpr float kPinRise = 40;
constexpr Vec2 kPinSize{76, 92};
constexpr Vec2 kPinTouch{100, 112};
// A safe's pin stands beside its level's pin.
constexpr float kSafeAside = 130;
// How far down from the top of the screen the top bar reaches (to its brass edge).
constexpr float kTopBarCover = 126;

// A pin: a touch area larger than its picture, the picture showing the state.
engine::Button* AddPin(engine::GameObject* rect, const std::string& name, const std::string& sprite,
                       Vec2 spot) {
  engine::GameObject* pin = Node(rect, name, {spot.x, spot.y + kPinRise}, kPinTouch);
  auto* touch = pin->AddComponent<engine::Image>();
  touch->color.a = 0;
  auto* button = pin->AddComponent<engine::Button>();
  button->SetTargetGraphic(AddImage(pin, "pin", sprite, {}, kPinSize));
  button->disabledOpacity = 1;  // a locked pin shows as laid out
  return button;
}

void AddSafePin(engine::GameObject* rect, int id, Vec2 levelSpot, engine::FadingPanel* codePanel) {
  Vec2 spot = BesideRoad(levelSpot, kSafeAside);
  AddImage(rect, "safeIcon" + std::to_string(id), "safe/icon_safe01", {spot.x, spot.y - 8}, {84, 84});
  engine::Button* pin = AddPin(rect, "safe" + std::to_string(id), "safe/pinezka_grey", {spot.x, spot.y + 26});
  auto* safe = pin->gameObject()->AddComponent<ButtonSafePin>();
  safe->id = id;
  safe->canvas = codePanel;
}

void BuildMap(engine::GameObject* parent, MenuView& menu, const World& w, engine::FadingPanel* codePanel) {
  BootScene* boot = BootScene::Instance();
  const int world = w.index;
  engine::GameObject* view = Stretched(parent, "scrollRect" + std::to_string(world));
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  menu.scrollRect[world] = scroll;

  // The window on the map: the whole screen below the top bar's brass edge; the map is
  // clipped to it.
  engine::GameObject* window = Stretched(view, "viewport");
  window->transform().sizeDelta = {0, -kTopBarCover};
  window->transform().localPosition = {0, -kTopBarCover / 2, 0};
  scroll->SetViewport(window);
  ReachEdge(window, false);  // the map runs on under the unsafe bottom edge
  engine::Image* map = AddImage(window, "rect", w.map, {}, kMapSize);
  map->raycastTarget = true;  // a drag anywhere on the map scrolls it
  engine::GameObject* rect = map->gameObject();
  scroll->SetContent(rect);
  auto* builder = view->AddComponent<ScrollWorld>();
  builder->rect = rect;
  builder->canvasPage = Stretched(rect, "canvasPage");  // under the pins: a pin holds its note

  int count = boot->DBGetLevelCount(world);
  std::vector<Vec2> spots = RoadPoints(count);
  for (int i = 1; i <= count; ++i) {
    engine::Button* pin = AddPin(rect, std::to_string(i), "game/pinezka_locked", spots[i - 1]);
    AddText(pin->gameObject(), "caption", std::to_string(i), {0, 14}, {60, 36}, {24});
    pin->gameObject()->AddComponent<ButtonMenu>();
  }
  for (int id : w.safes) {
    int level = boot->DBGetSafeUnlockLevel(id);
    if (level >= 1 && level <= count) AddSafePin(rect, id, spots[level - 1], codePanel);
  }
  builder->canvasNumbers = Stretched(rect, "canvasNumbers");  // over every pin, safes' too
  view->SetActive(false);
}

}  // namespace

void BuildMaps(engine::GameObject* canvas, MenuView& menu, engine::FadingPanel* codePanel) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  menu.scrollRect.resize(boot->Worlds().size());
  for (const World& world : boot->Worlds()) BuildMap(canvas, menu, world, codePanel);
}

}  // namespace game::menu_layout
