#pragma once
// A canvas (scale 1/128, as in the game) with icons described one per line:
//   path  x  y  radius  [flags]
// x, y and radius in canvas units; the path's parents must come first. Flags: "trigger",
// "body" (kinematic, gravity 0, like a board icon), "nobody" (default), "off" (body not
// simulated). A radius of 0 makes a plain object without a collider.
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

constexpr float kCanvasScale = 1.f / 128;

inline engine::GameObject* MakeCanvas(engine::Engine& e) {
  engine::GameObject* canvas = e.CreateObject("Canvas");
  canvas->transform().localScale = {kCanvasScale, kCanvasScale, 1};
  canvas->transform().SetSize({720, 1280});
  return canvas;
}

inline engine::GameObject* BuildIcons(engine::GameObject* canvas, const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  engine::GameObject* last = nullptr;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string path, flag;
    float x, y, radius;
    if (!(in >> path >> x >> y >> radius)) continue;
    size_t slash = path.rfind('/');
    engine::GameObject* parent = slash == std::string::npos ? canvas : canvas->Find(path.substr(0, slash));
    last = parent->AddChild(slash == std::string::npos ? path : path.substr(slash + 1));
    last->transform().localPosition = {x, y, 0};
    bool trigger = false, body = false, simulated = true;
    while (in >> flag) {
      trigger |= flag == "trigger";
      body |= flag == "body" || flag == "off";
      simulated &= flag != "off";
    }
    if (radius > 0) {
      auto* c = last->AddComponent<engine::CircleCollider2D>(radius);
      c->isTrigger = trigger;
    }
    if (body) {
      auto* b = last->AddComponent<engine::Rigidbody2D>();
      b->bodyType = engine::RigidbodyType2D::Kinematic;
      b->gravityScale = 0;
      b->simulated = simulated;
    }
  }
  return last;
}

// Canvas units to world units (the canvas sits at the origin).
inline engine::Vec2 W(float x, float y) { return {x * kCanvasScale, y * kCanvasScale}; }

inline std::string NameOf(const engine::Collider2D* c) { return c ? c->name() : "-"; }

}  // namespace physics_test
