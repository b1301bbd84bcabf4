#pragma once
// One running game: the scene tree, the frame loop and every engine service.
// Tests create a fresh Engine each; engines never reach each other.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/CanvasMetrics.h"
#include "engine/core/Dates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/ObjectHost.h"
#include "engine/core/Painter.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

struct EngineOptions {
  int screenWidth = 720;
  int screenHeight = 1280;
  uint64_t seed = 0;  // 0: seeded from the clock
  std::string contentDir = "content";
};

class Engine final : public ObjectHost {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- objects ---
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr) override;
  // Deep copy of `original` (components included) under `parent`.
  GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr,
                          bool worldPositionStays = false);
  // Destruction takes effect at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Behaviour* component);
  // Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<GameObject*>& roots() const override { return roots_; }
  // Topmost active object (last in draw order) whose name or path ends with `nameOrPath`.
  GameObject* FindActive(std::string_view nameOrPath) const;
  // First object with this name anywhere (active or not), in tree order.
  GameObject* FindAnywhere(std::string_view name) const;

  // While batching, components added are not woken until EndBatch (scene building).
  void BeginBatch() { ++batch_; }
  void EndBatch();

  // --- frames ---
  // One frame of game logic of `dt` seconds: input, UI events, physics, updates, routines
  // and delayed calls, tweens, scene changes, destruction.
  void Step(float dt = 1.f / 60);
  void StepFrames(int frames, float dt = 1.f / 60);
  void StepSeconds(float seconds, float dt = 1.f / 60);
  // Draws the active tree through `painter` (last child on top).
  void Render(Painter& painter);

  // --- screen and camera: orthographic, 128 canvas units per world unit (CanvasMetrics.h) ---
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  float PixelsPerCanvasUnit() const { return CanvasPixelsPerUnit(screenWidth_, screenHeight_); }
  // The whole screen in canvas units.
  Vec2 CanvasSize() const { return CanvasSizeFor(screenWidth_, screenHeight_); }
  // The screen's unsafe edges (notch, rounded corners, system bars), in screen pixels.
  void SetSafeInsets(Insets pixels) { safeInsets_ = pixels; }
  const Insets& safeInsets() const { return safeInsets_; }
  // Where controls and texts may go: the screen without its unsafe edges, at most the
  // canvas width across, in canvas units about the screen's centre (y up).
  Rect SafeCanvasRect() const;
  Affine WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

  // Every Text draws at this many times its own size (a player's larger-text option).
  float textScale = 1;

  // --- services ---
  Time time;
  Scheduler scheduler{time};
  Input input;
  Resources resources;
  Audio audio{resources};
  Localization localization;
  Application application;
  Random random;
  Clock clock;
  SceneManager scenes{*this};
  PhysicsWorld physics{*this};
  Motion motion;  // the player's wish for calmer motion, set by the game
  TweenManager tweens{motion};
  EventSystem events{*this};
  services::Services services;  // platform services (ads, consent, analytics, review, online)

  // Internal: used by GameObject, Behaviour and SceneManager.
  void OnComponentAttached(Behaviour* component) override;
  void RefreshActivation(GameObject* object) override;
  void DestroySceneObjects();
  void AddRoot(GameObject* object) override;
  void RemoveRoot(GameObject* object) override;
  bool Batching() const override { return batch_ > 0; }
  Scheduler& Schedule() override { return scheduler; }
  // Every live behaviour, in the order they were attached (entries may be null).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

 private:
  static constexpr size_t kGone = static_cast<size_t>(-1);

  void RunUpdates();
  void ProcessDestroyQueue();
  // Destroys an object and its subtree now; memory goes once the outermost one is done, so
  // callbacks during the teardown never meet a freed object.
  void DestroyNow(GameObject* object);
  void DestroyTree(GameObject* object);
  // Destroys objects queued in one frame.
  void DestroyBatch(const std::vector<Ref<GameObject>>& objects);
  // Destroys every root (with `keepPersistent`, those not kept across loads).
  void DestroyRoots(bool keepPersistent);
  // Drops the null entries of behaviours_ and renumbers the rest.
  void CompactBehaviours();
  void DestroyComponentNow(Behaviour* component);
  void RenderObject(GameObject* object, Painter& painter, const Affine& worldToScreen, float opacity);
  GameObject* CloneTree(GameObject* original, GameObject* parent);

  int screenWidth_, screenHeight_;
  Insets safeInsets_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Behaviour>> destroyComponents_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed during the running teardown
  int teardownDepth_ = 0;
  bool clearingRoots_ = false;  // destroyed roots leave roots_ in one pass afterwards
  int batch_ = 0;
};

}  // namespace engine
