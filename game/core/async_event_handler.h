// AsyncEventHandler<Args...>: an event whose listeners each answer with a
// timed routine. Raising it (AsyncEventExtensions::Raise) runs them all
// together and waits for the slowest. AsyncEventHandler<> takes no argument.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/routine.h"

namespace game {

template <typename... Args>
class AsyncEventHandler {
 public:
  // A listener may return an empty Routine: it then counts as one frame.
  using Listener = std::function<engine::Routine(Args...)>;

  engine::Subscription Subscribe(Listener listener) {
    const engine::Subscription subscription{nextId_++};
    listeners_.push_back({subscription.id, std::move(listener)});
    return subscription;
  }
  void Unsubscribe(engine::Subscription subscription) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == subscription.id; });
  }

  // An event with no listener is empty; raising it waits for nothing.
  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

  // The listeners as they are now, in subscription order.
  std::vector<Listener> Snapshot() const {
    std::vector<Listener> copy;
    copy.reserve(listeners_.size());
    for (const Entry& entry : listeners_) copy.push_back(entry.listener);
    return copy;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace game
