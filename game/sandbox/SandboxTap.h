#pragma once
// Tap-tap on the sandbox board, for players who would rather not drag: a tap on a shelf
// item puts a copy on a free spot of the board; a tap on a board icon selects it, a tap on
// another one then brings it there, where the two meet as if it had been dropped.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/parts/TapSelection.h"

namespace game {

class SandboxTap : public engine::Behaviour {
 public:
  // Seconds a tapped icon takes to reach its spot (shorter while motion is reduced).
  static constexpr float kGlide = 0.25f;

  static SandboxTap* Instance() { return instance_; }
  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  // A tap on the board: on the board icon `tapped`, or on empty board (null).
  void OnBoardTap(engine::GameObject* tapped);
  // A tap on the shelf slot named `slotName` ("scroll_" + label).
  void OnShelfTap(const std::string& slotName, engine::Vec2 slotWorld);
  engine::GameObject* selected() const { return selection_.selected(); }
  // The selected icon waits no more (it was dragged away).
  void LetGo() { selection_.Clear(); }

 private:
  void GlideOnto(engine::GameObject* icon, engine::GameObject* target);
  engine::Vec2 FreeSpot() const;
  static inline SandboxTap* instance_ = nullptr;
  TapSelection selection_;
  // Spots promised to copies still on their way from the shelf.
  std::vector<engine::Vec2> landing_;
};

}  // namespace game
