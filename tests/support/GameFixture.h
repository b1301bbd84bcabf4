#pragma once
// Game tests run the real game on an engine, headless at 1/60 s per frame, on a small
// database compiled from tests/fixtures/level, with pointer input injected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Raycast.h"
#include "game/GameSetup.h"
#include "game/boot/BootScene.h"
#include "game/database/ContentPaths.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"
#include "tools/content/ContentParser.h"
#include "tools/content/DbWriter.h"

namespace game_test {

namespace fs = std::filesystem;

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root = fs::temp_directory_path() / ("ta_level_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    config.contentDir = (root / "content").string();
    config.dataDir = (root / "data").string();
    CompileFixture(root / "content" / game::kShippedDatabasePath);
    // The ad service reads its unit identifiers from the shipped settings.
    fs::copy(TA_SOURCE_DIR "/content/settings", root / "content" / "settings", fs::copy_options::recursive);
    // The shipped interface texts: tests read the English and Polish captions players see.
    fs::copy(TA_BUILD_DIR "/content/strings", root / "content" / "strings", fs::copy_options::recursive);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::EngineOptions options;
    options.seed = 5;
    options.contentDir = config.contentDir;
    eng = std::make_unique<engine::Engine>(options);
  }

  void TearDown() override {
    eng.reset();
    engine::SetLogSink(nullptr);
    fs::remove_all(root);
  }

  static void CompileFixture(const fs::path& path) {
    fs::create_directories(path.parent_path());
    content::SourceFiles files;
    std::vector<content::Problem> problems;
    ASSERT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/level", files, problems));
    const content::Content parsed = content::ParseContent(files, "", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    std::string error;
    ASSERT_TRUE(content::WriteDatabase(parsed, path.string(), error)) << error;
  }

  // Boots the game straight into a level. `prepare` runs on the opened database first.
  void OpenLevel(int world, int level, const std::function<void(game::BootScene&)>& prepare = {}) {
    config.startLevel = {world, level};
    game::InstallGame(*eng, config);
    ASSERT_NE(game::BootScene::Instance(), nullptr);
    if (prepare) prepare(boot());
    for (int i = 0; i < 300 && !game::GameManager::Instance(); ++i) {
      eng->Step();
      AgreeToConsent();
    }
    ASSERT_NE(game::GameManager::Instance(), nullptr) << "the level scene did not load";
    eng->Step();  // the scene's first frame: Start of every component
  }

  // A first run asks for advertising consent; the player agrees (or, with declineConsent,
  // picks the options and declines there).
  void AgreeToConsent() {
    for (const char* name : declineConsent ? std::vector<const char*>{"btnConsentManage", "btnPrivacyDecline"}
                                           : std::vector<const char*>{"btnConsentAgree"})
      if (engine::GameObject* button = eng->FindActive(name)) {
        engine::Vec2 at = ScreenOf(button);
        eng->input.PointerDown(at);
        eng->Step();
        eng->input.PointerUp(at);
        return;
      }
  }
  bool declineConsent = false;

  // A new run of the game on the same data folder (the previous engine is gone).
  void Restart() {
    eng.reset();
    engine::EngineOptions options;
    options.seed = 9;
    options.contentDir = config.contentDir;
    eng = std::make_unique<engine::Engine>(options);
  }

  game::BootScene& boot() { return *game::BootScene::Instance(); }
  game::GameManager& gm() { return *game::GameManager::Instance(); }

  void Frames(int n) { eng->StepFrames(n); }
  void Seconds(float s) { eng->StepSeconds(s); }

  engine::Vec2 ScreenOf(const engine::GameObject* o) const {
    return eng->WorldToScreen().Apply(o->transform().Position().xy());
  }
  engine::Vec2 AnvilScreen() { return eng->WorldToScreen().Apply(gm().AnvilCentre()); }

  // The icon of a slot: the front one, or the second one under it.
  engine::GameObject* Front(const std::string& label) { return gm().icons[Slot(label)].get(); }
  engine::GameObject* Second(const std::string& label) { return gm().iconsSecond[Slot(label)].get(); }
  int Slot(const std::string& label) {
    const auto& names = gm().iconsNameList;
    auto it = std::find(names.begin(), names.end(), label);
    EXPECT_NE(it, names.end()) << label;
    return static_cast<int>(it - names.begin());
  }

  // The icon rests on its own slot.
  static bool AtSlot(engine::GameObject* icon) {
    auto* i = icon->GetComponent<game::Icon>();
    engine::Vec3 p = icon->transform().localPosition;
    return std::abs(p.x - i->startX) < 0.01f && std::abs(p.y - i->startY) < 0.01f;
  }

  // Press on the icon, move to `to` over one frame, release there (three frames).
  void Drag(engine::GameObject* icon, engine::Vec2 to) {
    eng->input.PointerDown(ScreenOf(icon));
    eng->Step();
    eng->input.PointerMove(to);
    eng->Step();
    eng->input.PointerUp(to);
    eng->Step();
  }
  void DropOnAnvil(engine::GameObject* icon) { Drag(icon, AnvilScreen()); }
  void DropOnAnvil(const std::string& label) { DropOnAnvil(Front(label)); }

  // A tap on a UI control by object name.
  // Taps the object once it is drawn clearly enough to take input (as a player would wait
  // for a panel's fade-in), at most a second from now.
  void Tap(const std::string& name) {
    engine::GameObject* o = eng->FindActive(name);
    ASSERT_NE(o, nullptr) << name;
    for (int i = 0; i < 60 && engine::DrawnOpacity(o) <= engine::kMinInputOpacity; ++i) eng->Step();
    TapNow(name);
  }
  // Taps the object this frame, however faint it is.
  void TapNow(const std::string& name) {
    engine::GameObject* o = eng->FindActive(name);
    ASSERT_NE(o, nullptr) << name;
    engine::Vec2 at = ScreenOf(o);
    eng->input.PointerDown(at);
    eng->Step();
    eng->input.PointerUp(at);
    eng->Step();
  }

  int StoredCoins() { return boot().DBGetCoins(); }
  int Count(const std::vector<std::string>& sounds, const std::string& clip) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
  }

  fs::path root;
  game::GameConfig config;
  std::unique_ptr<engine::Engine> eng;
  std::vector<std::string> errors;
};

}  // namespace game_test
