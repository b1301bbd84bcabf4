#pragma once
// A dialog panel that covers the screen whole (a shade with its card on it): centred on the
// safe screen and shrunk only as far as the card itself needs to fit there, so a short
// screen (a tablet) shows it at full size when the card is shorter than the screen.
#include "engine/core/Math.h"
#include "game/kit/MiddleFit.h"

namespace game::kit {

class DialogScreenFit : public MiddleFit {
 public:
  // Kept free between the card and the safe screen's edges (canvas units).
  float margin = 8;

  void Update() override;

 protected:
  void Refit() override;

 private:
  // The card as built: every fixed-size piece under the panel, in the panel's own units.
  engine::Rect Measure() const;
  bool measured_ = false;
  engine::Rect card_;
};

// The panel's fit; `panel` is filled afterwards (the card is measured once it is built).
DialogScreenFit* FitDialog(engine::GameObject* panel);

// The scale at which `card` (about the safe screen's centre) fits `safe` less `margin`.
float DialogScale(engine::Rect card, engine::Rect safe, float margin);

}  // namespace game::kit
