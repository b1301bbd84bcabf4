// Every scene and panel of the shipped game on the phone and tablet screens it meets, in
// English and Polish: nothing tappable out of reach, no text too small to read or out of its
// box, no band across the screen stopping short of its sides, no part of the screen left
// unpainted; and a landscape window, wider than any band drawn for a portrait screen. One engine
// per screen and language walks the whole tour; the shipped content database is the one the build made.
//
// With TA_SCREENSHOT_DIR set, every stop is also written there as WxH/STOP_LANGUAGE.png
// (scripts/screen-shots picks the ones docs/screenshots keeps).
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "game/boot/TextSize.h"
#include "tests/screens/ScreenAudit.h"
#include "tests/screens/ScreenTour.h"

namespace screens {
namespace {

namespace fs = std::filesystem;

struct MatrixCase {
  const char* screen;  // "WxH"
  int width, height;
  engine::Insets safe;  // pixels
  const char* language;
  float textScale = 1;  // the player's larger text
};

// Faults being mended elsewhere right now, so that the matrix guards everything else
// meanwhile. Each names the screen and the object's path (shell patterns) and the kind.
struct KnownFault {
  const char* screen;
  const char* kind;
  const char* object;
};
const std::vector<KnownFault> kKnownFaults = {};

// The entries that matched in this run, so that those mended meanwhile can be named.
std::set<const KnownFault*> knownSeen;

bool Known(const MatrixCase& c, const ScreenFault& f) {
  for (const KnownFault& k : kKnownFaults)
    if (fnmatch(k.screen, c.screen, 0) == 0 && f.kind == k.kind && fnmatch(k.object, f.object.c_str(), 0) == 0) {
      knownSeen.insert(&k);
      return true;
    }
  return false;
}

// Panels only ever add paint to their scene, and no language changes a background, so the
// costly look for unpainted screen is taken once per scene and screen, in English.
bool ChecksPaint(const MatrixCase& c, const std::string& stop) {
  static const std::set<std::string> sceneStops{"boot", "menu", "map0", "map1", "map2",
                                                "collection", "tutorial", "level16", "sandbox"};
  return std::string(c.language) == "en" && sceneStops.count(stop);
}

// Where the opt-in screenshots of this case go ("" for none).
fs::path ShotFolder(const MatrixCase& c) {
  const char* dir = std::getenv("TA_SCREENSHOT_DIR");
  const std::string folder = std::string(c.screen) + (c.textScale > 1 ? "_larger" : "");
  return dir && *dir ? fs::path(dir) / folder : fs::path();
}

// Phones from the oldest shape to the tallest, the taller ones with a camera cut-out and a
// gesture bar, and a tablet.
const MatrixCase kScreens[] = {
    {"720x1280", 720, 1280, {}, ""},
    {"720x1600", 720, 1600, {}, ""},
    {"1080x2400", 1080, 2400, {.top = 96, .bottom = 48}, ""},
    {"1440x3360", 1440, 3360, {.top = 140, .right = 24, .bottom = 64, .left = 24}, ""},
    {"1536x2048", 1536, 2048, {.top = 48}, ""},
};
std::vector<MatrixCase> Cases();

class ScreenMatrix : public ::testing::TestWithParam<MatrixCase> {
 protected:
  static void SetUpTestSuite() { sdl = new engine::render::SdlContext(false); }
  static void TearDownTestSuite() {
    // Only a run of every case can tell; a filtered or sharded run names nothing.
    if (casesRun == Cases().size())
      for (const KnownFault& k : kKnownFaults)
        if (!knownSeen.count(&k))
          std::cout << "known fault no longer seen: " << k.kind << " " << k.object << " on " << k.screen << "\n";
    delete sdl;
    sdl = nullptr;
  }
  static inline engine::render::SdlContext* sdl = nullptr;
  static inline size_t casesRun = 0;
};

TEST_P(ScreenMatrix, EveryStopIsReachableReadableAndPainted) {
  ASSERT_TRUE(sdl->ok()) << sdl->error();
  const MatrixCase& c = GetParam();
  ++casesRun;
  fs::path data = fs::temp_directory_path() /
                  ("ta_screens_" + std::string(c.screen) + "_" + c.language + "_" + std::to_string(::getpid()));
  fs::remove_all(data);
  ScreenTour tour({c.width, c.height, c.safe, c.language}, data, TA_BUILD_DIR "/content");
  auto screen = engine::render::OffscreenScreen::Create(c.width, c.height);
  ASSERT_TRUE(screen);
  engine::render::SdlPainter painter(screen->renderer(), tour.engine().resources);
  AuditRules rules;
  rules.safe = {c.safe.left, c.safe.top, c.width - c.safe.left - c.safe.right, c.height - c.safe.top - c.safe.bottom};
  const fs::path shots = ShotFolder(c);

  std::vector<std::string> unexpected;
  auto see = [&](const std::string& stop) {
    // Set at each stop: the boot applies the stored option, which this data folder lacks.
    tour.engine().textScale = c.textScale;
    // Larger text changes no paint.
    rules.checkPaint = c.textScale == 1 && ChecksPaint(c, stop);
    for (const ScreenFault& f : AuditScreen(tour.engine(), painter, *screen, rules)) {
      bool known = Known(c, f);
      std::cout << (known ? "known " : "FAULT ") << c.screen << (c.textScale > 1 ? " larger " : " ") << c.language
                << " " << stop << ": "
                << f.ToString() << "\n";
      if (!known) unexpected.push_back(stop + ": " + f.ToString());
    }
    if (!shots.empty()) {
      fs::create_directories(shots);
      painter.textures().BeginFrame();
      screen->BeginFrame();
      tour.engine().Render(painter);
      screen->EndFrame();
      screen->SavePng((shots / (stop + "_" + c.language + ".png")).string());
    }
  };
  std::string failure;
  EXPECT_TRUE(tour.Walk(see, failure)) << failure;
  std::string list;
  for (const std::string& u : unexpected) list += "\n  " + u;
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " faults on " << c.screen << " in " << c.language << ":"
                                  << list;
  fs::remove_all(data);
}

std::string CaseName(const ::testing::TestParamInfo<MatrixCase>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" + info.param.language +
         (info.param.textScale > 1 ? "_larger" : "");
}

// By language first: the English walks (which look for unpainted screen) then alternate
// between the two shards the test command runs.
std::vector<MatrixCase> Cases() {
  std::vector<MatrixCase> cases;
  for (const char* language : {"en", "pl"})
    for (MatrixCase c : kScreens) {
      c.language = language;
      cases.push_back(c);
    }
  // The player's larger text on the smallest and a tall phone, and on the tablet.
  for (const char* language : {"en", "pl"})
    for (MatrixCase c : {kScreens[0], kScreens[2], kScreens[4]}) {
      c.language = language;
      c.textScale = game::kLargerTextScale;
      cases.push_back(c);
    }
  // A 21:9 landscape window, wider than any band drawn for a portrait screen.
  for (const char* language : {"en", "pl"}) cases.push_back({"2560x1080", 2560, 1080, {}, language});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenMatrix, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace screens
