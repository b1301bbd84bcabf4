#pragma once
// The code display's digit places: each character of a code text stands over its own
// underline, and a code judged wrong shows in red until it clears.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class CodeSlots : public engine::Behaviour {
 public:
  static constexpr int kPlaces = 4;
  engine::Ref<engine::Text> source;  // the code as one text (kept, not drawn)
  std::array<engine::Ref<engine::Text>, kPlaces> places;
  engine::Color color = engine::Color::White();
  engine::Color wrongColor = engine::Color::Hex(0xff6a5a);

  // Red until the code is cleared.
  void ShowWrong() { wrong_ = true; }

  void Update() override { Show(); }
  void OnEnable() override { Show(); }

 private:
  void Show();
  bool wrong_ = false;
};

}  // namespace game
