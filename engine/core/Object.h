#pragma once
// Base of everything another object may refer to, and the weak handle that reads
// null once its target is destroyed.
#include <memory>

namespace engine {

class Object {
 public:
  Object() : token_(std::make_shared<Object*>(this)) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : token_(std::make_shared<Object*>(this)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { *token_ = nullptr; }

  const std::shared_ptr<Object*>& Token() const { return token_; }

 protected:
  friend class Engine;
  // Called when destruction takes effect: every handle reads null from here on.
  void Invalidate() { *token_ = nullptr; }

 private:
  std::shared_ptr<Object*> token_;
};

// Weak handle to an engine object (an object or a component).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) token_ = static_cast<const Object*>(target)->Token();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    auto t = token_.lock();
    return t && *t ? static_cast<T*>(*t) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::weak_ptr<Object*> token_;
};

}  // namespace engine
