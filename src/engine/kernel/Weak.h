#pragma once
// A reference to a component or game object that knows when its target is gone: get() gives null
// once the target has been destroyed. For routines and timers that outlive a frame and hold on to
// things of other objects.
#include <memory>

namespace bamboo {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) token_ = target->LifeToken();
  }
  T* get() const { return token_.expired() || target_->destroyed() ? nullptr : target_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace bamboo
