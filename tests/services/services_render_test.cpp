// Draws the service dialogs over a scene with the real renderer and keeps the pictures
// (build dir, screenshots/) for the docs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "FakePresenters.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/platform/ServicesCanvas.h"

using namespace engine;
using namespace engine::services;

namespace {

// Members are built in declaration order: SDL first, then the engine on the built content folder.
// Screen and painter wait for SetUp, where a failed creation can stop the test with a message.
struct Rendered : ::testing::Test {
  render::SdlContext sdl{false};
  EngineOptions Options() {
    EngineOptions o;
    o.contentDir = std::string(TA_BUILD_DIR) + "/content";
    return o;
  }
  Engine engine{Options()};
  std::unique_ptr<render::OffscreenScreen> screen;
  std::unique_ptr<render::SdlPainter> painter;

  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    screen = render::OffscreenScreen::Create(720, 1280);
    ASSERT_TRUE(screen);
    painter = std::make_unique<render::SdlPainter>(screen->renderer(), engine.resources);
    // A bright scene below, so the dialog's dimming shows.
    GameObject* scene = CreateCanvas(engine, "sceneCanvas");
    GameObject* bg = scene->AddChild("background");
    bg->transform().StretchToParent();
    bg->AddComponent<Image>("game/bg00");
    testing_services::LoadShippedTexts(engine.localization);
    game::platform::InstallServicesUi(engine);
  }
  // The painter was made from the screen's renderer and the engine's resources, so it goes while
  // both still exist.
  void TearDown() override { painter.reset(); }

  // Renders, saves the picture, returns the brightness (0..255) at a point.
  int RenderAndSave(const std::string& name, int x, int y) {
    screen->BeginFrame();
    engine.Render(*painter);
    screen->EndFrame();
    auto dir = std::filesystem::path(TA_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(screen->SavePng((dir / name).string()));
    uint32_t p = screen->PixelAt(x, y);
    // The mean of the three low bytes, whatever the top byte holds: 0xff8040 gives (255 + 128 +
    // 64) / 3 = 149.
    return (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / 3;
  }
};

TEST_F(Rendered, AdOverlayCoversTheScene) {
  int before = RenderAndSave("scene_only.png", 40, 1200);
  auto& ads = engine.services.ads;
  ads.SetSettings({"pub", "unit/general", "unit/sandbox"});
  ads.SetRequestConfiguration({{kLocalDeviceId}});
  std::shared_ptr<RewardedAd> ad;
  ads.LoadRewarded("unit/general", {},
                   [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
  // The load takes loadSeconds of engine time. The extra 0.1 s makes sure the callback, which
  // writes to the local `ad`, has run before the check.
  engine.StepSeconds(ads.loadSeconds + 0.1f);
  ASSERT_TRUE(ad);
  ad->Show(nullptr);
  engine.StepSeconds(2);
  int after = RenderAndSave("ads_overlay.png", 40, 1200);
  EXPECT_LT(after, 30) << "the overlay is nearly opaque over the scene";
  // A scene that was already dark would pass the limit of 30 by itself, so the point must also
  // have been brighter before.
  EXPECT_GT(before, after);
}

// All cases run on one engine, so each dialog has to be closed before the next opens, or the next
// picture would show both. The brightness without a dialog is measured once, up front, and serves
// every case.
TEST_F(Rendered, DialogsDimTheScene) {
  struct Case {
    const char* file;
    std::function<void(Engine&)> open;
    const char* closeButton;
  } cases[] = {
      {"consent_dialog.png", [](Engine& e) { e.services.consent.GatherConsent(nullptr); }, "btnConsentAgree"},
      {"privacy_options.png", [](Engine& e) { e.services.consent.ShowPrivacyOptionsForm(nullptr); },
       "btnPrivacyClose"},
      {"review_dialog.png",
       [](Engine& e) {
         // The request has no result until a frame has run, hence the step before the launch.
         auto request = e.services.review.RequestReviewFlow();
         e.Step();
         e.services.review.LaunchReviewFlow(request->result);
       },
       "btnReviewLater"},
  };
  // Below the cards, where the scene's glow is brightest.
  int before = RenderAndSave("scene_only.png", 360, 990);
  for (const auto& c : cases) {
    c.open(engine);
    engine.StepSeconds(0.5f);
    int after = RenderAndSave(c.file, 360, 990);
    // At least two fifths of the light must go: a point at 200 has to fall below 120.
    EXPECT_LT(after, before * 0.6) << c.file;
    GameObject* close = engine.FindActive(c.closeButton);
    ASSERT_NE(close, nullptr) << c.closeButton;
    // Clicks the component directly, with no pointer or hit test involved; the half second after
    // it lets the dialog go away.
    close->GetComponent<Button>()->Click();
    engine.StepSeconds(0.5f);
  }
}

}  // namespace
