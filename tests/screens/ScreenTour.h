#pragma once
// One player's walk through every scene and panel of the shipped game on one screen, in one
// language: from the first boot with its consent question to the sandbox's pig. At each stop
// `see` is called with the stop's name while the frame shows it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/GameSetup.h"

namespace screens {

struct TourScreen {
  int width = 720, height = 1280;
  engine::Insets safe;  // the unsafe edges (notch, rounded corners, system bars), in pixels
  std::string language = "en";
};

class ScreenTour {
 public:
  using SeeFn = std::function<void(const std::string& stop)>;

  // A fresh data folder under `dataDir`; the content folder as the build made it.
  ScreenTour(const TourScreen& screen, const std::filesystem::path& dataDir, const std::string& contentDir);
  ~ScreenTour();

  engine::Engine& engine() { return *engine_; }

  // Plays the tour; false with `failure` set when the game did not get where a stop needed.
  bool Walk(const SeeFn& see, std::string& failure);

 private:
  void Boot(const SeeFn& see);
  void Menu(const SeeFn& see);
  void Collection(const SeeFn& see);
  void Levels(const SeeFn& see);
  void Sandbox(const SeeFn& see);

  void Tap(const std::string& name);
  void Back();
  void Seconds(float s) { engine_->StepSeconds(s); }
  // Steps until `reached` holds, at most `seconds` of game time; a missed stop ends the tour.
  void WaitFor(const std::function<bool()>& reached, const std::string& what, float seconds = 10);
  void OpenLevel(int world, int level);

  game::GameConfig config_;
  std::unique_ptr<engine::Engine> engine_;
  std::string failure_;
};

}  // namespace screens
