#pragma once
// The root of a UI layer: scaled so that 1280 canvas units span the screen height, centred,
// and drawn above roots with a lower sorting order (an ad overlay above every scene).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Engine;
class GameObject;

class Canvas : public Behaviour {
 public:
  static constexpr float kUnitsPerWorldUnit = 128;
  static constexpr float kHeight = 1280;

  // Roots with a higher order are drawn later (on top) and take the pointer first.
  int sortingOrder = 0;

  // Re-fits the canvas to the current screen (done by itself when the screen size changes).
  void Fit();

  void Awake() override { Fit(); }
  void Update() override;

 private:
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

// Makes a root object carrying a Canvas, already fitted to the screen.
GameObject* CreateCanvas(Engine& engine, std::string name = "Canvas", int sortingOrder = 0);

// Scene roots in the order they are drawn: by canvas sorting order, then creation order.
std::vector<GameObject*> RootsInDrawOrder(const Engine& engine);

}  // namespace engine
