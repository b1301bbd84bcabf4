#pragma once
// On the shelf's list: a new discovery is not lost among the others. The shelf stays where
// the player left it, then glides to the new item's column and makes the item pulse.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class RecyclingList;
}

namespace game {

class ShelfReveal : public engine::Behaviour {
 public:
  static constexpr float kGlideTime = 0.35f;
  static constexpr float kPulseScale = 1.25f;

  // Shows item `index` of the shelf (its label `label`); the list holds it already.
  void Reveal(int index, const std::string& label);

 private:
  engine::Routine GlideAndPulse(int index, std::string label);
  engine::RecyclingList* List() const;
};

}  // namespace game
