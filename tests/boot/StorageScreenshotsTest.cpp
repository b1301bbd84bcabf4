// The storage notices drawn over the shipped game with the real renderer, in English and
// Polish. The pictures go to the build folder (screenshots/), or to $TA_SCREENSHOT_DIR
// (docs/screenshots when the docs are refreshed).
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StorageFaultVfs.h"

namespace game_test {
namespace {

using test_support::StorageFaultVfs;

class StorageScreens : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    // The shipped content, pictures and all, with a data folder of the test's own.
    config.contentDir = TA_BUILD_DIR "/content";
    screen = engine::render::OffscreenScreen::Create(720, 1280);
    ASSERT_TRUE(screen);
    painter = std::make_unique<engine::render::SdlPainter>(screen->renderer(), eng->resources);
  }
  void TearDown() override {
    if (other) sqlite3_close(other);
    painter.reset();
    GameTest::TearDown();
    StorageFaultVfs::Reset();
  }
  std::string Language() const { return GetParam(); }
  void StartGame() {
    eng->application.systemLanguage = Language();
    game::InstallGame(*eng, config);
  }
  void AnswerConsent() {
    // The dialog fades in; a tap counts once its button can be seen.
    for (int i = 0; i < 60; ++i) {
      engine::GameObject* agree = eng->FindActive("btnConsentAgree");
      if (agree && engine::DrawnOpacity(agree) > engine::kMinInputOpacity) break;
      Frame();
    }
    AgreeToConsent();
  }
  // One frame stepped and drawn, as a player sees it.
  void Frame() {
    eng->Step();
    painter->textures().BeginFrame();
    screen->BeginFrame();
    eng->Render(*painter);
    screen->EndFrame();
  }
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }
  void Save(const std::string& name) {
    const char* dir = std::getenv("TA_SCREENSHOT_DIR");
    const fs::path folder = dir ? fs::path(dir) : fs::path(TA_BUILD_DIR) / "screenshots";
    fs::create_directories(folder);
    EXPECT_TRUE(screen->SavePng((folder / (name + "_" + Language() + ".png")).string()));
  }
  fs::path Working() const { return game::WorkingDatabasePath(config); }

  engine::render::SdlContext sdl{false};
  std::unique_ptr<engine::render::OffscreenScreen> screen;
  std::unique_ptr<engine::render::SdlPainter> painter;
  sqlite3* other = nullptr;
};

TEST_P(StorageScreens, CannotSavePanelOverTheMenu) {
  StorageFaultVfs::Install(/*asDefault=*/true);
  StartGame();
  AnswerConsent();
  Frames(2.5f);
  ASSERT_EQ(eng->scenes.ActiveBuildIndex(), game::kSceneMenu);
  const int coins = boot().DBGetCoins();
  StorageFaultVfs::writeError = SQLITE_FULL;
  boot().DBSetCoins(5);
  Frames(0.5f);
  ASSERT_NE(eng->FindActive("cannotSavePanel"), nullptr);
  Save("storage_cannot_save");
  // Space freed: the waiting write goes through and the notice goes with it.
  StorageFaultVfs::writeError = SQLITE_OK;
  Frames(0.5f);
  EXPECT_EQ(eng->FindActive("cannotSavePanel"), nullptr);
  EXPECT_EQ(boot().DBGetCoins(), coins + 5);
}

TEST_P(StorageScreens, InUseMessageAtStart) {
  StartGame();
  Frames(0.2f);
  painter.reset();  // it reads the engine's resources, which the restart replaces
  Restart();
  painter = std::make_unique<engine::render::SdlPainter>(screen->renderer(), eng->resources);
  ASSERT_EQ(sqlite3_open(Working().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  StartGame();
  Frames(0.5f);
  ASSERT_NE(eng->FindActive("errorPanel"), nullptr);
  Save("storage_in_use");
}

TEST_P(StorageScreens, DamagedFileNotice) {
  fs::create_directories(Working().parent_path());
  std::ofstream(Working(), std::ios::binary) << std::string(8192, '#');
  StartGame();
  AnswerConsent();
  Frames(0.8f);
  ASSERT_NE(eng->FindActive("damagedNotice"), nullptr);
  Save("storage_damaged");
}

TEST_P(StorageScreens, ErrorPanelNamesTheCause) {
  fs::path deep = root / "data";
  while (deep.string().size() < 500)
    deep /= std::string(std::min<size_t>(100, 500 - deep.string().size() - 1), 'd');
  config.dataDir = deep.string();
  StartGame();
  Frames(0.5f);
  ASSERT_NE(eng->FindActive("errorPanel"), nullptr);
  Save("storage_error");
}

INSTANTIATE_TEST_SUITE_P(Languages, StorageScreens, ::testing::Values("en", "pl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game_test
