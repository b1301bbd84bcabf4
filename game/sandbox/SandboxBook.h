#pragma once
// The recipe book panel: every time it opens it reads what can be made now and, a moment
// later, redraws its rows (three entries each).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RecyclingList.h"

namespace game {

class SandboxBook : public engine::Behaviour {
 public:
  engine::Ref<engine::RecyclingList> scrollViewBook;
  engine::Ref<engine::GameObject> emptyNote;  // shown while nothing can be made
  static constexpr int kPerRow = 3;

  // Loads the entries each time the panel is shown.
  void OnEnable() override;

 private:
  engine::Routine Load();
};

}  // namespace game
