/*
 * Sends one back key press through the engine and records which handler receives it. Handlers are
 * components that say whether they are open and write to a shared log when called. The routing is
 * expected to follow drawing order: canvas sort order first, then place in the tree, then
 * component order on one object, passing over handlers that are closed, disabled or inactive. Each
 * scene is stepped before the press and again to deliver it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/BackKeyHandler.h"
#include "tests/engine/ui_test_util.h"

using namespace engine;
using namespace uitest;

namespace {

// A panel that closes on back (or a controller that is always there, with `open` left on).
class BackPanel : public Behaviour, public BackKeyHandler {
 public:
  bool open = true;
  std::string label;  // logged instead of the object's name when set
  // Must be set before a back key arrives, since OnBackKey writes through it without a check.
  std::vector<std::string>* log = nullptr;
  bool IsOpenForBackKey() const override { return open; }
  void OnBackKey() override { log->push_back(label.empty() ? gameObject()->name : label); }
};

// Three full-screen panels on one canvas, all open, with the later ones drawn over the earlier.
// The panels keep a pointer to log, so a Scene has to stay where it was built and must not be
// copied.
struct Scene {
  Engine& engine;
  std::vector<std::string> log;
  GameObject* canvas;
  BackPanel* controller;  // the scene's controller: first on its canvas, so lowest
  BackPanel* settings;
  BackPanel* confirm;

  explicit Scene(Engine& e) : engine(e), canvas(CreateCanvas(e, "Canvas")) {
    controller = Add(canvas, "controller");
    settings = Add(canvas, "settings");
    confirm = Add(canvas, "confirm");
  }
  // Also used by the cases to add further panels, which then write to the same log.
  BackPanel* Add(GameObject* parent, const std::string& name) {
    auto* p = Box(parent, name, {720, 1280})->AddComponent<BackPanel>();
    p->log = &log;
    return p;
  }
};

struct RouteCase {
  const char* name;
  // Changes the standard scene before the press; null leaves it as built.
  std::function<void(Scene&)> arrange;
  const char* takes;  // "" = nobody
};

class BackKeyRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(BackKeyRouting, TheTopmostOpenHandlerAloneTakesIt) {
  const RouteCase& c = GetParam();
  Engine engine;
  Scene scene(engine);
  if (c.arrange) c.arrange(scene);
  engine.Step();
  // Leaves only what the press below causes.
  scene.log.clear();

  engine.input.BackKey();
  engine.Step();

  std::vector<std::string> expected;
  // Looks at the first character, so a row that expects nobody adds no entry and the log must stay
  // empty.
  if (*c.takes) expected.push_back(c.takes);
  EXPECT_EQ(scene.log, expected);
  // A further step without a new press shows that the key was used up.
  engine.Step();
  EXPECT_EQ(scene.log, expected) << "one press, one delivery";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackKeyRouting,
    ::testing::Values(
        RouteCase{"LastInTreeOrder", nullptr, "confirm"},
        RouteCase{"TopClosed", [](Scene& s) { s.confirm->open = false; }, "settings"},
        RouteCase{"TopInactive", [](Scene& s) { s.confirm->gameObject()->SetActive(false); }, "settings"},
        RouteCase{"TopsParentInactive",
                  [](Scene& s) {
                    GameObject* group = Box(s.canvas, "group", {720, 1280});
                    // confirm itself stays active and open; only the group above it is off, and
                    // that has to be enough to pass it over.
                    s.confirm->gameObject()->SetParent(group, false);
                    group->SetActive(false);
                  },
                  "settings"},
        RouteCase{"TopDisabled", [](Scene& s) { s.confirm->SetEnabled(false); }, "settings"},
        RouteCase{"ControllerWhenNothingAboveIsOpen",
                  [](Scene& s) {
                    s.confirm->open = false;
                    s.settings->gameObject()->SetActive(false);
                  },
                  "controller"},
        RouteCase{"NobodyOpen",
                  [](Scene& s) { s.confirm->open = s.settings->open = s.controller->open = false; }, ""},
        // Created first but moved to the end of its parent: drawn last, so on top.
        RouteCase{"MovedToTheTopAfterCreation",
                  [](Scene& s) { s.settings->gameObject()->SetAsLastSibling(); }, "settings"},
        // A child panel draws over its parent and over earlier siblings of the parent.
        RouteCase{"ChildOfAnEarlierPanel", [](Scene& s) { s.Add(s.settings->gameObject(), "settingsChild"); },
                  "confirm"},
        RouteCase{"ChildOfTheTopPanel", [](Scene& s) { s.Add(s.confirm->gameObject(), "confirmChild"); },
                  "confirmChild"},
        RouteCase{"OverlayCanvasSortedAbove",
                  [](Scene& s) { s.Add(CreateCanvas(s.engine, "overlay", 100), "ad"); }, "ad"},
        // Made after the scene, but sorted below it.
        RouteCase{"BackdropCanvasSortedBelow",
                  [](Scene& s) { s.Add(CreateCanvas(s.engine, "backdrop", -5), "sky"); }, "confirm"},
        RouteCase{"LastComponentOfOneObject",
                  [](Scene& s) {
                    // Both handlers sit on one object and would log the same name, so the second
                    // gets a label to tell them apart. Its log is set by hand because it does not
                    // go through Add.
                    auto* second = s.confirm->gameObject()->AddComponent<BackPanel>();
                    second->log = &s.log;
                    second->label = "confirm's second";
                  },
                  "confirm's second"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same two canvases are made in both orders, so neither creation order nor update order can
// decide the winner by chance.
TEST(BackKeyRoutingOrder, ThePanelOnTopWinsWhicheverWasCreatedOrUpdatedFirst) {
  for (bool topFirst : {true, false}) {
    SCOPED_TRACE(topFirst ? "top panel created first" : "top panel created last");
    Engine engine;
    std::vector<std::string> log;
    // The variables follow creation order, not height. When topFirst is false, this one holds the
    // canvas named "bottom" with sort order 0, and the one made second gets 10.
    GameObject* top = CreateCanvas(engine, topFirst ? "top" : "bottom", topFirst ? 10 : 0);
    GameObject* bottom = CreateCanvas(engine, topFirst ? "bottom" : "top", topFirst ? 0 : 10);
    for (GameObject* canvas : {top, bottom}) {
      auto* p = Box(canvas, canvas->name + "Panel", {720, 1280})->AddComponent<BackPanel>();
      p->log = &log;
    }
    engine.Step();
    engine.input.BackKey();
    engine.Step();
    // The panel's name comes from its canvas, so the expected entry is the same in both rounds.
    EXPECT_EQ(log, (std::vector<std::string>{"topPanel"}));
  }
}

}  // namespace
