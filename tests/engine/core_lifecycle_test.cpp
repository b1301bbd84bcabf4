/*
 * Checks the order in which the engine calls a component's hooks and when objects appear, move and
 * go. Small test behaviours write to a shared journal or count their calls, and the tests compare
 * these records around Step, which runs one frame. Adding a component to an active object wakes it
 * at once, whereas a scene build holds this back until its objects exist; Destroy takes effect at
 * the end of the next Step. Later tests cover lookup, copying, transforms and a scene with
 * thousands of objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Global because the probes have no link to the fixture. It outlives a single test, so
// CoreLifecycle clears it in SetUp.
std::vector<std::string> journal;

// Writes tag and hook name for each call, so "a.Start" is the Start of the probe tagged a. The tag
// also lets the Instantiate test see that a copy keeps field values.
struct Probe : Behaviour {
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override { journal.push_back(tag + ".Update"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Looks up a sibling in Awake: scene objects must all exist before any Awake runs.
struct SiblingFinder : Behaviour {
  Ref<GameObject> found;
  void Awake() override { found = engine().FindAnywhere("later"); }
};

class CoreLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Engine engine;
};

TEST_F(CoreLifecycle, CallsHooksInOrderAndDefersDestruction) {
  GameObject* go = engine.CreateObject("a");
  go->AddComponent<Probe>("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  engine.Step();
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

  journal.clear();
  // The Ref turns false once the object is gone, whereas the raw go must not be used after the
  // Step that destroys it.
  Ref<GameObject> handle(go);
  engine.Destroy(go);
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  EXPECT_TRUE(journal.empty());
  engine.Step();
  EXPECT_FALSE(handle);
  // The object still updated in the frame it was destroyed, then went away.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(CoreLifecycle, ActivationTogglesEnableAndAwakeWaitsForFirstActivation) {
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = parent->AddChild("child");
  // Switched off before the probe is added, so the child is inactive through its parent and even
  // Awake has to wait.
  parent->SetActive(false);
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(journal.empty()) << "no Awake while inactive";

  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"})) << "no Start/Update while inactive";
  // The probe was switched off before its first frame, so Start is still due and comes after
  // OnEnable in the next Step. Awake is not repeated.
  parent->SetActive(true);
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(CoreLifecycle, DestroyingParentDestroysChildrenAndHandlesReadNull) {
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = parent->AddChild("child");
  auto* probe = child->AddComponent<Probe>("c");
  Ref<Probe> probeRef(probe);
  Ref<GameObject> childRef(child);
  engine.Destroy(parent);
  engine.Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(CoreLifecycle, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = engine.CreateObject("a");
  auto* probe = go->AddComponent<Probe>("a");
  engine.Destroy(probe);
  engine.Step();
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(engine.FindAnywhere("a"), go);
}

TEST_F(CoreLifecycle, SceneBuildWakesComponentsAfterEveryObjectExists) {
  Ref<SiblingFinder> finder;
  // "first" gets its finder before "later" exists. If Awake ran inside AddComponent, as it does
  // outside a scene build, found would stay empty.
  engine.scenes.Register(0, "test", [&](Engine& e) {
    finder = e.CreateObject("first")->AddComponent<SiblingFinder>();
    e.CreateObject("later");
  });
  engine.scenes.LoadSceneNow(0);
  ASSERT_TRUE(finder);
  EXPECT_TRUE(finder->found);
}

TEST_F(CoreLifecycle, SceneLoadKeepsPersistentObjectsOnly) {
  GameObject* keeper = nullptr;
  engine.scenes.Register(0, "boot", [&](Engine& e) {
    keeper = e.CreateObject("keeper");
    e.DontDestroyOnLoad(keeper);
    e.CreateObject("bootOnly");
  });
  engine.scenes.Register(1, "menu", [](Engine& e) { e.CreateObject("menuOnly"); });
  engine.scenes.LoadSceneNow(0);
  Ref<GameObject> keeperRef(keeper);

  // The first Step leaves the old scene active and the second completes the switch; LoadScene
  // further down needs a single Step.
  auto load = engine.scenes.LoadSceneAsync(1);
  engine.Step();
  EXPECT_FALSE(load->isDone) << "a background load takes a frame";
  EXPECT_EQ(engine.scenes.ActiveBuildIndex(), 0);
  engine.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(engine.scenes.ActiveBuildIndex(), 1);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(engine.FindAnywhere("bootOnly"), nullptr);
  EXPECT_NE(engine.FindAnywhere("menuOnly"), nullptr);

  engine.scenes.LoadScene(0);
  engine.Step();
  EXPECT_EQ(engine.scenes.ActiveBuildIndex(), 0);
}

TEST_F(CoreLifecycle, InstantiateCopiesTreeAndWakesTheCopy) {
  GameObject* original = engine.CreateObject("icon");
  original->transform().localPosition = {10, 20, 0};
  original->AddComponent<Probe>("orig");
  original->AddChild("caption");
  // Drops the original's entries, so those compared at the end come from the copy alone.
  journal.clear();

  GameObject* parent = engine.CreateObject("ring");
  GameObject* copy = engine.Instantiate(original, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->name, "icon");
  EXPECT_NE(copy->Find("caption"), nullptr);
  EXPECT_EQ(copy->transform().localPosition, (Vec3{10, 20, 0}));
  ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->tag, "orig");
  EXPECT_EQ(journal, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(CoreLifecycle, FindsByNamePathAndTopmostActive) {
  GameObject* canvas = engine.CreateObject("Canvas");
  GameObject* panel = canvas->AddChild("Panel");
  GameObject* btn = panel->AddChild("btnNext");
  GameObject* other = canvas->AddChild("btnNext");
  EXPECT_EQ(canvas->Find("Panel/btnNext"), btn);
  // FindDeep meets the button inside Panel first, since Panel was added before the other btnNext;
  // FindActive prefers the one drawn last.
  EXPECT_EQ(canvas->FindDeep("btnNext"), btn);
  EXPECT_EQ(btn->Path(), "Canvas/Panel/btnNext");
  EXPECT_EQ(engine.FindActive("btnNext"), other) << "later in draw order is on top";
  EXPECT_EQ(engine.FindActive("Panel/btnNext"), btn);
  other->SetActive(false);
  EXPECT_EQ(engine.FindActive("btnNext"), btn);
  EXPECT_EQ(engine.FindActive("anel/btnNext"), nullptr) << "path parts match whole names";
}

TEST_F(CoreLifecycle, ReparentKeepsWorldPositionOrLocal) {
  GameObject* a = engine.CreateObject("a");
  a->transform().localPosition = {100, 0, 0};
  a->transform().localScale = {2, 2, 1};
  GameObject* b = engine.CreateObject("b");
  b->transform().localPosition = {0, 50, 0};
  GameObject* item = b->AddChild("item");
  item->transform().localPosition = {10, 10, 0};

  item->SetParent(a, true);
  // The item stood at (0, 50) + (10, 10) = (10, 60) in the world. Under a, placed at x 100 with
  // scale 2, this needs a local x of (10 - 100) / 2 = -45 and a local scale of 1 / 2.
  EXPECT_NEAR(item->transform().Position().x, 10, 1e-4);
  EXPECT_NEAR(item->transform().Position().y, 60, 1e-4);
  EXPECT_NEAR(item->transform().localScale.x, 0.5f, 1e-5);

  item->SetParent(b, false);
  EXPECT_NEAR(item->transform().localPosition.x, -45, 1e-4) << "local position kept as it was";
}

TEST_F(CoreLifecycle, AnchorsPlaceChildrenInParentRect) {
  GameObject* panel = engine.CreateObject("panel");
  panel->transform().SetSize({400, 200});
  GameObject* corner = panel->AddChild("corner");
  corner->transform().anchorMin = corner->transform().anchorMax = {1, 1};
  corner->transform().pivot = {1, 1};
  corner->transform().SetSize({50, 50});
  Vec3 p = corner->transform().Position();
  // The panel is 400 by 200 around its own centre, so its (1, 1) corner lies at (200, 100); with
  // pivot (1, 1) the child's position is that same corner.
  EXPECT_NEAR(p.x, 200, 1e-4);
  EXPECT_NEAR(p.y, 100, 1e-4);

  GameObject* fill = panel->AddChild("fill");
  fill->transform().StretchToParent();
  // On a stretched rect sizeDelta is added to the parent's size: 400 - 20 = 380 and 200 - 20 =
  // 180.
  fill->transform().sizeDelta = {-20, -20};
  EXPECT_EQ(fill->transform().Size(), (Vec2{380, 180}));
}

}  // namespace

namespace {

// Counts its frames and remembers when it went.
struct Counter : Behaviour {
  // Set right after AddComponent, because OnDestroy writes through it.
  int* destroyed = nullptr;
  int updates = 0;
  void Update() override { ++updates; }
  void OnDestroy() override { ++*destroyed; }
};

// A wide scene: thousands of siblings under one root, plus roots of their own.
class ManyObjects : public CoreLifecycle {
 protected:
  // Must be a multiple of 10, since the tests expect exactly kCount / 2 and kCount / 10 objects.
  static constexpr int kCount = 3000;
  // Makes 3000 siblings, a leaf under each and 300 extra roots named r0, r10 and so on: 6300
  // counters that report to destroyed.
  void Build(Engine& e) {
    GameObject* root = e.CreateObject("root");
    for (int i = 0; i < kCount; ++i) {
      GameObject* o = root->AddChild("o" + std::to_string(i));
      o->AddComponent<Counter>()->destroyed = &destroyed;
      o->AddChild("leaf")->AddComponent<Counter>()->destroyed = &destroyed;
      if (i % 10 == 0)
        e.CreateObject("r" + std::to_string(i))->AddComponent<Counter>()->destroyed = &destroyed;
    }
  }
  int destroyed = 0;
};

TEST_F(ManyObjects, DestroyingHalfTheSiblingsKeepsTheOthersInOrderAndUpdating) {
  engine.scenes.Register(0, "wide", [this](Engine& e) { Build(e); });
  engine.scenes.LoadSceneNow(0);
  GameObject* root = engine.FindAnywhere("root");
  engine.Step();
  // Removal waits for the Step, so the indices do not shift while the loop walks over them.
  for (int i = 0; i < kCount; i += 2) engine.Destroy(root->GetChild(i));
  engine.Destroy(engine.FindAnywhere("r0"));
  engine.Step();
  // 1500 siblings, 1500 leaves and r0 make 3001.
  EXPECT_EQ(destroyed, kCount + 1) << "each of them and its leaf, once";
  ASSERT_EQ(root->childCount(), kCount / 2);
  for (int k = 0; k < kCount / 2; ++k) ASSERT_EQ(root->GetChild(k)->name, "o" + std::to_string(2 * k + 1));
  EXPECT_EQ(engine.FindAnywhere("r0"), nullptr);
  EXPECT_NE(engine.FindAnywhere("r10"), nullptr);
  engine.Step();
  for (GameObject* o : root->children()) {
    // Three Steps so far: one before the removal, the one that removes, and one after it. A
    // skipped or doubled update beside a removed sibling would show here.
    ASSERT_EQ(o->GetComponent<Counter>()->updates, 3);
    ASSERT_EQ(o->GetChild(0)->GetComponent<Counter>()->updates, 3);
  }
  // Objects made after the removal live and go like any other.
  GameObject* late = root->AddChild("late");
  late->AddComponent<Counter>()->destroyed = &destroyed;
  engine.Step();
  EXPECT_EQ(late->GetComponent<Counter>()->updates, 1);
}

TEST_F(ManyObjects, ASceneLoadDestroysEveryObjectButTheKeptOnes) {
  engine.scenes.Register(0, "wide", [this](Engine& e) {
    GameObject* keeper = e.CreateObject("keeper");
    keeper->AddComponent<Counter>()->destroyed = &destroyed;
    e.DontDestroyOnLoad(keeper);
    Build(e);
  });
  engine.scenes.Register(1, "empty", [](Engine& e) { e.CreateObject("next"); });
  engine.scenes.LoadSceneNow(0);
  engine.Step();
  Ref<GameObject> keeper(engine.FindAnywhere("keeper"));
  engine.scenes.LoadSceneNow(1);
  // 3000 siblings, 3000 leaves and 300 roots make 6300, all gone before LoadSceneNow returns. The
  // keeper reports to the same counter and must not appear in it.
  EXPECT_EQ(destroyed, 2 * kCount + kCount / 10);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(engine.roots().size(), 2u) << "the keeper and the new scene's object";
  EXPECT_EQ(engine.behaviours().size(), 1u) << "only the keeper's counter is left";
  engine.Step();
  // One Step before the load and one after it, so the load itself neither updates nor resets the
  // keeper.
  EXPECT_EQ(keeper->GetComponent<Counter>()->updates, 2);
}

}  // namespace
