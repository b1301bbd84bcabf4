#pragma once
// Base of components that lay something out from the screen's shape: Refit runs when the
// component wakes or is enabled, and in the first update after the screen's size or safe
// edges change (a phone turned, a browser window resized), so nothing needs reloading.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMetrics.h"

namespace engine {

class ScreenFollower : public Behaviour {
 public:
  // Lays out now and remembers the screen it laid out for.
  void Fit();

  void Awake() override { Fit(); }
  void OnEnable() override { Fit(); }
  void Update() override;

 protected:
  virtual void Refit() = 0;

 private:
  int width_ = -1, height_ = -1;
  Insets insets_;
};

// Keeps its object's rectangle on the engine's safe rectangle (Engine::SafeCanvasRect); the
// object must be a direct child of a root canvas. Bars anchored inside it keep clear of
// notches and rounded corners while backgrounds beside them still cover the whole screen.
class SafeArea : public ScreenFollower {
 protected:
  void Refit() override;
};

// Keeps its object's rectangle at `size`, grown in proportion where that would not cover the
// parent's rectangle about its centre: a background that fills any screen without stretching.
class CoverParent : public ScreenFollower {
 public:
  Vec2 size{1080, 1920};

 protected:
  void Refit() override;
};

// Lets a bar's backdrop inside a SafeArea reach on over the unsafe edge it is pinned to (the
// band behind the notch), so the screen shows no gap there: its rectangle grows by that
// edge's inset, away from the safe screen.
class ReachScreenEdge : public ScreenFollower {
 public:
  bool top = true;  // the top edge, else the bottom one

 protected:
  void Refit() override;

 private:
  bool measured_ = false;
  float height_ = 0, y_ = 0;  // as laid out, with no inset
};

// Lets a band drawn wider than a portrait screen (a bar's backdrop, a shade) still reach both
// sides of a wider one: its rectangle grows about its centre (the pivot must be centred)
// until it covers the screen's width from where it stands.
class ReachScreenSides : public ScreenFollower {
 protected:
  void Refit() override;

 private:
  bool measured_ = false;
  float width_ = 0;  // as laid out
};

}  // namespace engine
