#pragma once
// The buttons of hints and the recipe book.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/Text.h"

namespace game {

// The hint button: buys a hint for any recipe that can be made now.
class ButtonSandboxHint : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  // Wires the button on this object.
  void Start() override;
};

// A book cell: buys the hint for its entry's recipe and closes the book.
class ButtonHintBook : public engine::Behaviour {
 public:
  // The text holding the entry's recipe pair; it follows copies of the cell.
  engine::Text* label() const { return label_.Get(gameObject()); }
  void SetLabel(engine::Text* text) { label_.Set(text, gameObject()); }
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> book;
  // Wires the button on this object.
  void Start() override;
  // Below the book's price nothing happens and the book stays open.
  void OnClick();

 private:
  engine::SubtreeRef<engine::Text> label_;
};

// The hint panel's close control.
class ButtonHideHint : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::FadingPanel> canvas;
  // Wires `btn`.
  void Start() override;
  // Fades the panel out and lets the hint button follow the balance again.
  void HideCanvas();
};

}  // namespace game
