// The screen audit on a hand-built screen: clean as built, and each way of spoiling it found
// on the object that is spoilt.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlFiles.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screens/ScreenAudit.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

// A 720x1280 screen: an opaque backdrop, an "OK" button low in the middle.
struct Scene {
  // The painter is built on the screen's renderer and the engine's resources, so both must exist
  // before it.
  Scene() {
    engine::EngineOptions options;
    options.contentDir = TA_BUILD_DIR "/content";
    engine = std::make_unique<engine::Engine>(options);
    engine->resources.SetContentFiles(engine::render::SdlContentFiles());
    screen = engine::render::OffscreenScreen::Create(720, 1280);
    painter = std::make_unique<engine::render::SdlPainter>(screen->renderer(), engine->resources);
    canvas = engine::CreateCanvas(*engine);
    backdrop = Add("backdrop", {720, 1280}, {0, 0}, canvas);
    backdrop->AddComponent<engine::Image>()->color = engine::Color::Hex(0x303050);
    button = Add("btnOk", {200, 100}, {0, -300}, canvas);
    button->AddComponent<engine::Image>()->color = engine::Color::Hex(0x40a040);
    button->AddComponent<engine::Button>();
    caption = Add("caption", {200, 100}, {0, 0}, button)->AddComponent<engine::Text>("OK");
    engine->Step();
  }
  // Teardown runs against construction: the painter goes first, while the renderer and resources
  // it was given still exist.
  ~Scene() {
    painter.reset();
    screen.reset();
    engine.reset();
  }
  // `at` is relative to the parent, from its centre with y upwards: the button at y -300 on the
  // 1280-high canvas has its centre 640 + 300 = 940 pixels below the top edge.
  GameObject* Add(const std::string& name, Vec2 size, Vec2 at, GameObject* parent) {
    GameObject* o = parent->AddChild(name);
    o->transform().SetSize(size);
    o->transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  // Steps first, so that whatever a test changed since the last frame is part of the frame being
  // audited.
  std::vector<ScreenFault> Audit() {
    engine->Step();
    return AuditScreen(*engine, *painter, *screen, rules);
  }

  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::render::OffscreenScreen> screen;
  std::unique_ptr<engine::render::SdlPainter> painter;
  GameObject *canvas, *backdrop, *button;
  engine::Text* caption;
  // Only the safe area is given; the text limit stays at 22 and the paint check stays on.
  AuditRules rules{{0, 0, 720, 1280}};
};

class ScreenAuditTest : public ::testing::Test {
 protected:
  // Held by the fixture, so it outlives the Scene each test creates in its body.
  engine::render::SdlContext sdl{false};
};

// Starts each fault on its own line, so the list can follow a message directly; no faults give an
// empty string.
std::string List(const std::vector<ScreenFault>& faults) {
  std::string out;
  for (const ScreenFault& f : faults) out += "\n  " + f.ToString();
  return out;
}

TEST_F(ScreenAuditTest, ACleanScreenHasNoFaultAndAShadeMayHideWhatIsBelowIt) {
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  Scene scene;
  std::vector<ScreenFault> faults = scene.Audit();
  EXPECT_TRUE(faults.empty()) << List(faults);
  // An open panel's shade over the whole screen puts the button out of reach on purpose.
  GameObject* shade = scene.Add("shade", {720, 1280}, {0, 0}, scene.canvas);
  shade->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.6f};
  faults = scene.Audit();
  EXPECT_TRUE(faults.empty()) << List(faults);
}

TEST_F(ScreenAuditTest, EachSpoiltScreenNamesItsFaultAndObject) {
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  struct Case {
    const char* what;
    std::function<void(Scene&)> spoil;
    const char* kind;
    const char* object;
  };
  // Positions are picked to cross a limit measurably. At x 330 the button spans 590 to 790 on a
  // 720-wide screen, 70 too far. Under the notch it spans 890 to 990 from the top, while the safe
  // area ends at 980.
  const Case cases[] = {
      {"button half off the right edge", [](Scene& s) { s.button->transform().localPosition.x = 330; }, "outside",
       "Canvas/btnOk"},
      {"button under a notch", [](Scene& s) { s.rules.safe = {0, 0, 720, 1280 - 300}; }, "outside", "Canvas/btnOk"},
      {"badge over the button's centre",
       [](Scene& s) { s.Add("badge", {80, 80}, {0, -300}, s.canvas)->AddComponent<engine::Image>(); }, "covered",
       "Canvas/btnOk"},
      {"caption too small to read", [](Scene& s) { s.caption->fontSize = 16; }, "small text", "Canvas/btnOk/caption"},
      {"caption shrunk until unreadable",
       [](Scene& s) { s.caption->text = "Forge, hammer and temper the glowing metal on the anvil"; }, "small text",
       "Canvas/btnOk/caption"},
      {"caption running out of its box",
       [](Scene& s) {
         // With wrapping off and overflow allowed, the text stays on one line and runs past its
         // 200-unit box.
         s.caption->text = "A caption far too long for a button this small";
         s.caption->overflow = engine::TextOverflow::Overflow;
         s.caption->wrap = false;
       },
       "text overflow", "Canvas/btnOk/caption"},
      {"caption wider than the framed button it sits on",
       [](Scene& s) {
         // The caption's own box grows to 400, twice the button's width, so the text has to be
         // measured against the framed button behind it.
         auto* frame = s.button->GetComponent<engine::Image>();
         frame->sprite = "ui/btn_blue";
         frame->SetSlices(20);
         s.caption->transform().SetSize({400, 100});
         s.caption->text = "Forge something new";
       },
       "text overflow", "Canvas/btnOk/caption"},
      {"backdrop leaving the bottom bare",
       [](Scene& s) {
         // Centred on y 140, a height of 1000 covers -360 to 640 and leaves the lowest 280 units
         // bare.
         s.backdrop->transform().SetSize({720, 1000});
         s.backdrop->transform().localPosition.y = 140;
       },
       "unpainted", ""},
      {"band across a portrait screen stopping short of a landscape one's sides",
       [](Scene& s) {
         // The offscreen target keeps its 720x1280 size, so this case turns the paint check off
         // and relies on layout alone.
         s.engine->SetScreenSize(1920, 1080);
         s.rules = {{0, 0, 1920, 1080}, 22, false};
         s.Add("band", {1080, 140}, {0, 420}, s.canvas)->AddComponent<engine::Image>()->color =
             engine::Color::Hex(0x202030);
       },
       "short band", "Canvas/band"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps one spoiling from leaking into the next.
    Scene scene;
    c.spoil(scene);
    std::vector<ScreenFault> faults = scene.Audit();
    bool found = false;
    // Kind and object must match on the same fault; further faults are accepted, since one change
    // can upset several objects, as a moved button takes its caption along.
    for (const ScreenFault& f : faults) found = found || (f.kind == c.kind && f.object == c.object);
    EXPECT_TRUE(found) << "wanted " << c.kind << " on \"" << c.object << "\"; found:" << List(faults);
  }
}

}  // namespace
}  // namespace screens
