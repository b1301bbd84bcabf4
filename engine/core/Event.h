#pragma once
// A list of listeners called in the order they were added (button clicks, value changes).
// A copied component starts with no listeners: whoever registered on the original
// registers on the copy again when it starts.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Adds a listener; returns an id for RemoveListener.
  int AddListener(Listener fn) { return Add(nullptr, std::move(fn)); }
  // Adds a listener that is dropped once `owner` is destroyed.
  int AddListener(Object* owner, Listener fn) { return Add(owner, std::move(fn)); }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  // Calls every listener; listeners added or removed meanwhile take effect next time.
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (!e.owned || e.owner) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    bool owned;
    Ref<Object> owner;
    Listener fn;
  };
  int Add(Object* owner, Listener fn) {
    entries_.push_back({++lastId_, owner != nullptr, Ref<Object>(owner), std::move(fn)});
    return lastId_;
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace engine
