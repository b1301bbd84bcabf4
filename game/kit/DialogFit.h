#pragma once
// A dialog as tall as its scrolling content wants, but never taller than its parent leaves
// room for (the rest scrolls). Fitted again every frame, so a screen that changes its size
// keeps the dialog inside it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class DialogFit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;  // the scrolling list's content
  float chrome = 0;  // the dialog's height beyond its list (title, padding)
  float margin = 0;  // kept free above and below it, in the parent

  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();
};

}  // namespace game
