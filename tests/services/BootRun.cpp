#include "BootRun.h"

#include <gtest/gtest.h>

#include "FakePresenters.h"
#include "app/ScreenGeometry.h"
#include "engine/ui/Raycast.h"
#include "game/platform/ServicesCanvas.h"

namespace testing_services {

BootRun::BootRun(const std::string& dataDir, const std::string& adsMode, bool withUi) {
  engine::EngineOptions options;
  options.contentDir = std::string(TA_BUILD_DIR) + "/content";
  options.seed = 7;
  engine = std::make_unique<engine::Engine>(options);
  engine->services.Configure({dataDir, std::string(TA_BUILD_DIR) + "/content/settings/ads.ini", {}, adsMode});
  if (withUi) {
    LoadShippedTexts(engine->localization);
    game::platform::InstallServicesUi(*engine);
  }
  // dataDir is captured by value because the engine keeps this factory beyond the constructor's
  // parameters.
  engine->scenes.Register(0, "Boot", [dataDir](engine::Engine& e) {
    auto* boot = e.CreateObject("BootScene")->AddComponent<game::BootScene>();
    boot->shippedDatabasePath = std::string(TA_BUILD_DIR) + "/content/db/game.db";
    boot->workingDatabasePath = dataDir + "/tinker-anvil.db";
  });
  // The collection grants no rewards; 5 stands for a scene added later.
  for (int index : {1, 2, 3, 4, 5})
    engine->scenes.Register(index, "Scene" + std::to_string(index), [this, index](engine::Engine& e) {
      engine::GameObject* controller = e.CreateObject("controller");
      if (index == game::kSceneCollection) return;
      // The lambda keeps the this pointer, so the BootRun must stay at one address while its
      // engine lives.
      controller->AddComponent<RewardCounter>()->onEarned = [this, index] { ++grants[index]; };
    });
  engine->scenes.LoadSceneNow(0);
  engine->Step();  // second creation stage: the ads start
}

void BootRun::Tap(const std::string& name) {
  engine::GameObject* target = engine->FindActive(name);
  ASSERT_NE(target, nullptr) << name;
  // A player taps a dialog once it can be seen: wait out its fade-in.
  for (int i = 0; i < 60 && engine::DrawnOpacity(target) <= engine::kMinInputOpacity; ++i) engine->Step();
  engine::Vec2 at = app::ScreenCentreOf(*target);
  // Press and release fall in separate frames.
  engine->input.PointerDown(at);
  engine->Step();
  engine->input.PointerUp(at);
  engine->Step();
}

}  // namespace testing_services
