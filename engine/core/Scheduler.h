#pragma once
// Delayed calls and routines, each owned by a behaviour and dropped when it goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  void AddInvoke(Behaviour* owner, std::string key, std::function<void()> call, float delay,
                 float repeatRate);
  void CancelInvokes(const Behaviour* owner, const std::string* key);
  bool HasInvokes(const Behaviour* owner, const std::string* key) const;

  // Runs the routine's first step at once; returns its id (0 if it ended at once).
  int StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(const Behaviour* owner, int id);
  void StopRoutines(const Behaviour* owner);

  // Runs the delayed calls that are due and resumes the routines whose wait is over.
  void Update();
  // Drops everything (engine shutdown).
  void Clear();

  size_t RoutineCount() const { return routines_.size(); }

 private:
  struct Invocation {
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw;
    std::string key;
    std::function<void()> call;
    double due;
    long long afterFrame;
    float repeatRate;  // < 0: once
    bool cancelled = false;
  };
  struct RoutineEntry {
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw;
    int id;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  bool Ready(const Routine::promise_type& p) const;
  void Resume(RoutineEntry& entry);
  void Sweep();

  const Time& time_;
  std::vector<Invocation> invokes_;
  std::vector<RoutineEntry> routines_;
  int nextRoutineId_ = 1;
};

}  // namespace engine
