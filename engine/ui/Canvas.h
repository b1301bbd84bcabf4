#pragma once
// The root of a UI layer: covers the whole screen, 720 canvas units across a portrait screen
// (CanvasMetrics.h), centred, and drawn above roots with a lower sorting order (an ad
// overlay above every scene).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMetrics.h"

namespace engine {

class Engine;
class GameObject;

class Canvas : public Behaviour {
 public:
  static constexpr float kUnitsPerWorldUnit = kCanvasUnitsPerWorldUnit;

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
