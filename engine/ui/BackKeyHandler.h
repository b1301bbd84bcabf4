#pragma once
// What a dialog, panel, overlay or scene controller implements to take the back key. Each
// frame the back key goes down, the event system gives it to the one handler that is
// active, open and topmost in draw order (canvas sorting order, then tree order; among the
// components of one object, the last); nobody else sees it.
namespace engine {

class Engine;

class BackKeyHandler {
 public:
  virtual ~BackKeyHandler() = default;
  // Open now: shown and in the way of what lies below it. Closed handlers are passed over.
  virtual bool IsOpenForBackKey() const { return true; }
  // The back key is this handler's.
  virtual void OnBackKey() = 0;
};

// The handler that takes the back key now, or null when none is open.
BackKeyHandler* TopmostOpenBackKeyHandler(const Engine& engine);

}  // namespace engine
