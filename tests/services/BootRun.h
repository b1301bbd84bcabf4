#pragma once
// One run of the game's boot over a data folder, with stand-in controllers for the scenes
// that grant ad rewards, and the real service dialogs.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "FakePresenters.h"
#include "engine/Engine.h"
#include "game/boot/BootScene.h"
#include "game/boot/RewardReceiver.h"

namespace testing_services {

struct RewardCounter : engine::Behaviour, game::RewardReceiver {
  std::function<void()> onEarned;
  void OnRewardedEarned() override {
    if (onEarned) onEarned();
  }
};

struct BootRun {
  std::unique_ptr<engine::Engine> engine;
  std::map<int, int> grants;  // scene index -> rewards received by its controller

  // `adsMode` as on the command line; `withUi` installs the real dialogs.
  explicit BootRun(const std::string& dataDir, const std::string& adsMode = "fill", bool withUi = true);
  game::BootScene& boot() const { return *game::BootScene::Instance(); }
  engine::services::Services& services() const { return engine->services; }
  // Taps the centre of the topmost active object of that name.
  void Tap(const std::string& name);
  bool Visible(const std::string& name) const { return engine->FindActive(name) != nullptr; }
};

}  // namespace testing_services
