#include "tests/screens/ScreenTour.h"

#include "app/ScreenGeometry.h"
#include "engine/render/SdlFiles.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/BootScene.h"
#include "game/collection/CollectionManager.h"
#include "game/level/GameManager.h"
#include "game/menu/MenuManager.h"
#include "game/sandbox/SandboxManager.h"

namespace screens {
namespace {

// The tour cannot go on: the game is not where the next stop needs it.
struct Lost {
  std::string what;
};

// The shipped item set of world 0 level 30 has 15 slots, the most of any level; one more
// shipped item with a long Polish name makes the densest layout the game has, 16 slots.
constexpr int kCrowdedLevel = 30;
constexpr const char* kSixteenthItem =
    "INSERT INTO StartIconsEasy (Label, Label_en, Label_pl, Level, IsStart) "
    "VALUES ('fruitsalad', 'Fruit salad', 'Sałatka owocowa', 30, 1)";

}  // namespace

ScreenTour::ScreenTour(const TourScreen& screen, const std::filesystem::path& dataDir, const std::string& contentDir) {
  config_.dataDir = dataDir.string();
  config_.contentDir = contentDir;
  engine::EngineOptions options;
  options.screenWidth = screen.width;
  options.screenHeight = screen.height;
  options.seed = 5;
  options.contentDir = contentDir;
  engine_ = std::make_unique<engine::Engine>(options);
  engine_->SetSafeInsets(screen.safe);
  engine_->resources.SetContentFiles(engine::render::SdlContentFiles());
  engine_->application.systemLanguage = screen.language;
  engine_->clock.SetToday(engine::LocalDate{2026, 3, 10});
}

ScreenTour::~ScreenTour() = default;

bool ScreenTour::Walk(const SeeFn& see, std::string& failure) {
  try {
    Boot(see);
    Menu(see);
    Collection(see);
    Levels(see);
    Sandbox(see);
    return true;
  } catch (const Lost& lost) {
    failure = lost.what;
    return false;
  }
}

void ScreenTour::Boot(const SeeFn& see) {
  game::InstallGame(*engine_, config_);
  engine_->Step();
  see("boot");
  WaitFor([&] { return engine_->FindActive("consentDialog"); }, "the consent question");
  Seconds(0.5f);
  see("consent");
  Tap("btnConsentAgree");
  WaitFor([] { return game::MenuManager::Instance(); }, "the menu");
  Seconds(1.5f);
}

void ScreenTour::Menu(const SeeFn& see) {
  see("menu");
  // The first world tap of the day offers the daily reward over the map.
  Tap("world0");
  Seconds(0.6f);
  see("reward");
  Tap("btnRewardClaim");
  Seconds(1);
  see("map0");
  for (int world : {1, 2}) {
    Tap("btnBack");
    Seconds(0.5f);
    Tap("world" + std::to_string(world));
    Seconds(0.6f);
    see("map" + std::to_string(world));
  }
  Tap("btnBack");
  Seconds(0.5f);
  Tap("btnSafe");
  Seconds(0.4f);
  see("keypad");
  Tap("btnKeypadClose");
  Seconds(0.4f);
  Tap("btnSettings");
  Seconds(0.4f);
  see("settings");
  Tap("btnRODO");
  Seconds(0.6f);
  see("privacy");
  Tap("btnPrivacyClose");
  Seconds(0.4f);
}

void ScreenTour::Collection(const SeeFn& see) {
  // The actor is named with an A in both languages and first under it, so the letter the
  // collection opens on shows it on every screen; the wedding's recipe has three ingredients.
  game::BootScene::Instance()->DBSetCollected({"actor", "astronaut", "wedding"});
  Tap("btnCollection");
  WaitFor([] { return game::CollectionManager::Instance(); }, "the collection");
  Seconds(1);
  see("collection");
  Tap("actor");
  Seconds(0.5f);
  see("card");
  Tap("btnCardClose");
  Seconds(0.3f);
  game::CollectionManager::Instance()->OpenCard("wedding");
  Seconds(0.5f);
  see("recipeCard");
  Tap("btnCardClose");
  Seconds(0.3f);
  Tap("btnCollectionBack");
  WaitFor([] { return game::MenuManager::Instance(); }, "the menu after the collection");
  Seconds(0.5f);
}

void ScreenTour::Levels(const SeeFn& see) {
  OpenLevel(0, 1);
  Seconds(2);
  see("tutorial");
  Back();
  Seconds(0.3f);
  see("exit");
  OpenLevel(0, 6);
  Seconds(1);
  see("rating");
  game::BootScene::Instance()->dbManager.Execute(kSixteenthItem, {});
  // Level 30 asks the store's review prompt as it starts.
  OpenLevel(0, kCrowdedLevel);
  WaitFor([&] { return engine_->FindActive("reviewDialog"); }, "the review prompt");
  Seconds(0.6f);
  see("review");
  Tap("btnReviewLater");
  Seconds(3);  // the slots fade in one after another
  see("level16");
  game::GameManager::Instance()->ShowMana();
  Seconds(0.6f);
  see("mana");
}

void ScreenTour::Sandbox(const SeeFn& see) {
  engine_->scenes.LoadSceneAsync(game::kSceneSandbox);
  WaitFor([] { return game::SandboxManager::Instance(); }, "the sandbox");
  // The first visit explains how to play.
  WaitFor([&] { return engine_->FindActive("sandboxHelp"); }, "the sandbox's help");
  Seconds(1);
  see("sandboxHelp");
  Tap("btnSandboxHelpOk");
  Seconds(1);
  see("sandbox");
  Tap("btnBook");
  Seconds(0.6f);
  see("book");
  Tap("btnCloseBook");
  Seconds(0.4f);
  game::SandboxManager::Instance()->ShowPig();
  Seconds(0.6f);
  see("pig");
}

void ScreenTour::OpenLevel(int world, int level) {
  game::BootScene* boot = game::BootScene::Instance();
  boot->SetWorld(world);
  boot->SetCurrentlevel(level);
  engine_->scenes.LoadSceneAsync(game::kSceneLevel);
  WaitFor([&] { return game::GameManager::Instance() && engine_->scenes.ActiveBuildIndex() == game::kSceneLevel; },
          "level " + std::to_string(level) + " of world " + std::to_string(world));
  engine_->Step();
}

void ScreenTour::Tap(const std::string& name) {
  engine::GameObject* o = engine_->FindActive(name);
  if (!o) throw Lost{"no active object \"" + name + "\""};
  // As a player waits for a panel's fade-in before tapping it.
  for (int i = 0; i < 60 && engine::DrawnOpacity(o) <= engine::kMinInputOpacity; ++i) engine_->Step();
  // And scrolls a list until the control is in view (a short screen's settings, say).
  for (engine::GameObject* up = o->parent(); up; up = up->parent()) {
    if (auto* scroll = up->GetComponent<engine::ScrollView>()) {
      scroll->ScrollToChild(o);
      engine_->Step();
      break;
    }
  }
  engine::Vec2 at = app::ScreenCentreOf(*o);
  engine_->input.PointerDown(at);
  engine_->Step();
  engine_->input.PointerUp(at);
  engine_->Step();
}

void ScreenTour::Back() {
  engine_->input.BackKey();
  engine_->Step();
}

void ScreenTour::WaitFor(const std::function<bool()>& reached, const std::string& what, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (reached()) return;
    engine_->Step();
  }
  if (!reached()) throw Lost{"never reached " + what};
}

}  // namespace screens
