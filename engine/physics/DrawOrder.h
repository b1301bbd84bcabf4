#pragma once
// Draw order of scene objects: a parent before its children, earlier siblings (and
// earlier roots) before later ones. What is drawn later is on top.
namespace engine {

class GameObject;

// True when `a` is drawn before `b` (false for the same object).
bool DrawnBefore(const GameObject* a, const GameObject* b);

}  // namespace engine
