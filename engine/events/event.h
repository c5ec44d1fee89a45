// Event<Args...>: a plain callback list. Raising calls every listener at once,
// in subscription order. A raise works on the list as it was when it began, so
// listeners added or removed by a listener take effect from the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Names one subscription so it can be removed again.
struct Subscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Subscribe(Listener listener) {
    const Subscription subscription{nextId_++};
    listeners_.push_back({subscription.id, std::move(listener)});
    return subscription;
  }

  void Unsubscribe(Subscription subscription) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == subscription.id; });
  }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Entry {
    std::uint64_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
