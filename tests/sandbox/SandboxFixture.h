#pragma once
// Sandbox tests run the real game straight into the sandbox, headless at 1/60 s per frame,
// on a small database compiled from tests/fixtures/sandbox (26 items, 4 discovered).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/database/PlayerOptions.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/SandboxMove.h"
#include "tests/support/GameFixture.h"

namespace sandbox_test {

namespace fs = std::filesystem;

class SandboxTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::path db = root / "content" / game::kShippedDatabasePath;
    fs::remove(db);
    content::SourceFiles files;
    std::vector<content::Problem> problems;
    ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/sandbox", files, problems));
    const content::Content parsed = content::ParseContent(files, "", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    std::string error;
    ASSERT_TRUE(content::WriteDatabase(parsed, db.string(), error)) << error;
  }

  // Boots the game straight into the sandbox; `prepare` runs on the opened database first.
  void OpenSandbox(const std::function<void(game::BootScene&)>& prepare = {}) {
    config.startSandbox = true;
    game::InstallGame(*eng, config);
    ASSERT_NE(game::BootScene::Instance(), nullptr);
    // The first visit's help is a case of its own; elsewhere it has been read.
    if (!firstVisit) game::WritePlayerOption(boot().dbManager, game::kOptionSandboxHelpSeen, 1);
    if (prepare) prepare(boot());
    for (int i = 0; i < 300 && !game::SandboxManager::Instance(); ++i) {
      eng->Step();
      AgreeToConsent();
    }
    ASSERT_NE(game::SandboxManager::Instance(), nullptr) << "the sandbox scene did not load";
    eng->Step();  // the scene's first frame: Start of every component
    eng->Step();
  }

  bool firstVisit = false;
  game::SandboxManager& sm() { return *game::SandboxManager::Instance(); }

  // SQL on the working database (setting up a case before the scene opens).
  void Sql(const std::string& statement) { ASSERT_TRUE(boot().dbManager.Execute(statement)) << statement; }
  // The first `n` items by Id discovered, the others not.
  void Discover(int n) {
    Sql("UPDATE StartIconsSandbox SET IsCollected = CASE WHEN Id <= " + std::to_string(n) +
        " THEN 1 ELSE 0 END");
  }
  void SetCoins(int coins) { Sql("UPDATE Settings SET Coins = " + std::to_string(coins)); }
  void SetLanguage(const std::string& lang) { Sql("UPDATE Settings SET Lang = '" + lang + "'"); }
  void AddRecipe(const std::string& pair, const std::string& result) {
    Sql("INSERT INTO ConnectionsSandbox (Connection, Result) VALUES ('" + pair + "', '" + result + "')");
  }
  bool IsDiscovered(const std::string& label) {
    auto rows = boot().dbManager.Query<game::StartIconsSandbox>(
        "SELECT * FROM StartIconsSandbox WHERE Label = '" + label + "'");
    return !rows.empty() && rows.front().IsCollected > 0;
  }

  engine::GameObject* Board() { return sm().board->gameObject(); }
  // Board icons named `label`, in child order.
  std::vector<engine::GameObject*> OnBoard(const std::string& label) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* c : Board()->children())
      if (c->name == label && !c->IsDestroyPending()) found.push_back(c);
    return found;
  }
  int BoardCount() {
    int n = 0;
    for (engine::GameObject* c : Board()->children()) n += c->IsDestroyPending() ? 0 : 1;
    return n;
  }
  engine::GameObject* ShelfSlot(const std::string& label) { return eng->FindActive("scroll_" + label); }

  // Screen point of a world point.
  engine::Vec2 Screen(engine::Vec2 world) const { return eng->WorldToScreen().Apply(world); }

  // Lifts the shelf slot of `label` straight up and drags it to `to` (screen), releasing
  // there; returns the new icon (the last one of that label on the board) or null.
  engine::GameObject* LiftOut(const std::string& label, engine::Vec2 to) {
    engine::GameObject* slot = ShelfSlot(label);
    EXPECT_NE(slot, nullptr) << label;
    if (!slot) return nullptr;
    engine::Vec2 from = ScreenOf(slot);
    eng->input.PointerDown(from);
    eng->Step();
    eng->input.PointerMove({from.x, from.y - 60});
    eng->Step();
    eng->input.PointerMove(to);
    eng->Step();
    eng->input.PointerUp(to);
    eng->Step();
    auto icons = OnBoard(label);
    return icons.empty() ? nullptr : icons.back();
  }
  // Drags a board icon onto another and releases it there; the contact of the drop is
  // reported in the frame after the release.
  void DropOnto(engine::GameObject* icon, engine::GameObject* target) {
    engine::Vec2 to = ScreenOf(target);
    Drag(icon, to);
    eng->Step();
  }
  // Puts two icons out of the shelf: `onto` at `at`, then `dropped` straight onto it.
  void CraftFromShelf(const std::string& dropped, const std::string& onto, engine::Vec2 at = {360, 500}) {
    LiftOut(onto, at);
    Seconds(0.2f);  // the first icon's own window is over
    LiftOut(dropped, at);
  }
  // The opacity a button's picture is limited to (0.4 when disabled).
  static float Look(engine::Button* b) { return b->targetGraphic()->opacityLimit(); }
};

}  // namespace sandbox_test
