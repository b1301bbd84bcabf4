#include "game/scenes/MenuScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/parts/CoinLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SettingsPanel.h"

namespace game {
namespace {

// Opens the world's first unfinished level (its last level once all are done).
void OpenWorld(engine::Engine& engine, int world) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  boot->SetWorld(world);
  int level = std::min(boot->DBGetCurrentLevel(), boot->DBGetLevelsCount());
  boot->SetCurrentlevel(std::max(level, 1));
  engine.scenes.LoadSceneAsync(kSceneLevel);
}

}  // namespace

void BuildMenuScene(engine::Engine& engine) {
  using namespace kit;
  BootScene* boot = BootScene::Instance();
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  AddImage(canvas, "background", "menu/background", {}, {1080, 1920});
  AddText(canvas, "titleText", Localized("title"), {0, 500}, {700, 110}, {84, kGold, 5});
  engine::Text* coins = BuildCoinPill(canvas, {0, 400}, {{220, 72}, {140, 60}, 38});
  if (boot) coins->text = std::to_string(boot->DBGetCoins());

  for (int w = 0; w < 3; ++w) {
    float y = 170 - w * 270.f;
    engine::Button* card =
        AddButton(canvas, "world" + std::to_string(w), "menu/world" + std::to_string(w), {0, y}, {600, 240});
    engine::GameObject* c = card->gameObject();
    AddText(c, "name", Localized("world" + std::to_string(w)), {-60, -46}, {420, 56}, {42});
    if (boot) {
      std::string progress =
          std::to_string(boot->DBGetLevelDoneCount(w)) + " / " + std::to_string(boot->DBGetLevelCount(w));
      AddText(c, "progress", progress, {200, -46}, {160, 56}, {36, kGold});
    }
    card->onClick.AddListener([&engine, w] { OpenWorld(engine, w); });
  }
  // Stand-ins until the menu has its own: the collection and the settings.
  engine::Button* collection =
      AddWideButton(canvas, "btnCollection", "orange", {0, -560}, 420, Localized("collectionTitle"));
  auto* load = collection->gameObject()->AddComponent<ButtonLoadScene>();
  load->btn = collection;
  load->scene = kSceneCollection;
  auto* gear = AddButton(canvas, "btnSettings", "ui/btn_settings", {280, 572}, {104, 108});
  gear->gameObject()->AddComponent<ButtonShowCanvas>()->canvas = BuildSettingsPanel(canvas).canvasSettings;
}

}  // namespace game
