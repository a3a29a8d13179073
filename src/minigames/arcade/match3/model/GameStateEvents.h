#pragma once
// A notification without arguments that other objects subscribe to and unsubscribe from.
// Raising it with no handler does nothing; a handler may unsubscribe itself while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace bamboo::match3 {

class GameStateEvents {
 public:
  using Handler = std::function<void()>;
  // A handle for Remove.
  int Add(Handler h) {
    handlers_.push_back({++next_, std::move(h)});
    return next_;
  }
  void Remove(int handle) {
    for (auto& e : handlers_)
      if (e.first == handle) e.second = nullptr;
  }
  void Raise() {
    auto copy = handlers_;
    for (auto& e : copy)
      if (e.second && Live(e.first)) e.second();
    std::erase_if(handlers_, [](const auto& e) { return !e.second; });
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : handlers_) n += e.second ? 1 : 0;
    return n;
  }

 private:
  bool Live(int handle) const {
    for (auto& e : handlers_)
      if (e.first == handle) return bool(e.second);
    return false;
  }
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 0;
};

}  // namespace bamboo::match3
