#pragma once
// Collection tests run the real game from its boot into the collection scene (or a small
// scene holding the settings panel), on a database compiled from tests/fixtures/collection.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionGrid.h"
#include "game/collection/CollectionManager.h"
#include "game/scenes/SettingsPanel.h"
#include "tests/support/GameFixture.h"

namespace collection_test {

// Build index of the test scene that shows only the settings panel (shown) over a canvas.
inline constexpr int kSettingsScene = 9;

class CollectionTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The same place the level fixture went to: this fixture replaces it.
    game_test::fs::remove(root / "content" / game::kShippedDatabasePath);
    content::SourceFiles files;
    std::vector<content::Problem> problems;
    ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/collection", files, problems));
    const content::Content parsed = content::ParseContent(files, "", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    std::string error;
    ASSERT_TRUE(
        content::WriteDatabase(parsed, (root / "content" / game::kShippedDatabasePath).string(), error))
        << error;
  }

  // Boots the game and opens scene `scene` instead of the menu. `prepare` runs on the opened
  // database before the scene is built (the stored language, collected items).
  void OpenScene(int scene, const std::function<void(game::BootScene&)>& prepare = {}) {
    game::InstallGame(*eng, config);
    ASSERT_NE(game::BootScene::Instance(), nullptr);
    eng->scenes.Register(kSettingsScene, "SettingsTest", [](engine::Engine& e) {
      game::BuildSettingsPanel(engine::CreateCanvas(e, "Canvas"), true);
    });
    boot().afterBoot = [scene](game::BootScene& b) { b.engine().scenes.LoadScene(scene); };
    if (prepare) prepare(boot());
    for (int i = 0; i < 300 && eng->scenes.ActiveBuildIndex() != scene; ++i) {
      eng->Step();
      AgreeToConsent();
    }
    ASSERT_EQ(eng->scenes.ActiveBuildIndex(), scene) << "the scene did not load";
    eng->Step();  // the scene's first frame: Start of every component
  }
  void OpenCollection(const std::string& lang, const std::vector<std::string>& collected = {}) {
    OpenScene(game::kSceneCollection, [&](game::BootScene& b) {
      b.DBSetLanguage(lang);
      b.DBSetCollected(collected);
    });
  }

  game::CollectionGrid& grid() {
    return *eng->FindAnywhere("scrollView")->GetComponent<game::CollectionGrid>();
  }
  // Labels of the entries the grid lists, in order.
  std::vector<std::string> Listed() {
    std::vector<std::string> labels;
    for (const auto& e : grid().entries()) labels.push_back(e.label);
    return labels;
  }
  std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (const auto& e : grid().entries()) names.push_back(e.name);
    return names;
  }
  // The shown grid cells (objects), whatever they are named.
  std::vector<engine::GameObject*> ShownCells() {
    std::vector<engine::GameObject*> cells;
    for (auto* cell : eng->FindAnywhere("scrollContent")->GetComponentsInChildren<game::CollectionCell>())
      if (cell->gameObject()->activeInHierarchy()) cells.push_back(cell->gameObject());
    return cells;
  }
  engine::GameObject* Cell(const std::string& label) {
    for (engine::GameObject* cell : ShownCells())
      if (cell->name == label) return cell;
    return nullptr;
  }
  std::string Picture(engine::GameObject* cell) {
    return cell->Find("picture")->GetComponent<engine::Image>()->sprite;
  }
  std::string Name(engine::GameObject* cell) {
    return cell->Find("name")->GetComponent<engine::Text>()->text;
  }
  std::string TextOf(const std::string& name) {
    return eng->FindAnywhere(name)->GetComponent<engine::Text>()->text;
  }
  bool Shown(const std::string& name) {
    engine::GameObject* o = eng->FindAnywhere(name);
    return o && o->activeInHierarchy();
  }
};

}  // namespace collection_test
