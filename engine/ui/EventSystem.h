#pragma once
// Routes the pointer to UI controls: button clicks, scroll drags (filled in by the UI module).

namespace engine {

class Engine;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  // Called once per frame after input has been read.
  void Process();

 private:
  Engine& engine_;
};

}  // namespace engine
